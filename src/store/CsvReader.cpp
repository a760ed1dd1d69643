#include "store/CsvReader.h"

#include "store/Cp1252.h"

#include <QIODevice>
#include <QList>
#include <algorithm>

namespace store {

namespace {

constexpr qsizetype chunkSize = 16 * 1024;

} // namespace

CsvReader::CsvReader(QIODevice& device, qsizetype maxRecord)
    : device_(device), maxRecord_(maxRecord),
      // Stateless: a sequence cut at the end of a field is an error, not carried to the next.
      utf8_(QStringDecoder::Utf8, QStringConverter::Flag::Stateless) {}

// Makes `count` unread bytes available unless the input ends first.
bool CsvReader::ensure(qsizetype count) {
    while (buffer_.size() - at_ < count && !atEnd_) {
        if (at_ > 0) {
            buffer_.remove(0, at_);
            at_ = 0;
        }
        const qsizetype had = buffer_.size();
        const qsizetype wanted = std::max(chunkSize, count - had);
        buffer_.resize(had + wanted);
        const qint64 got = device_.read(buffer_.data() + had, wanted);
        buffer_.resize(had + std::max<qint64>(got, 0));
        if (got > 0) {
            deviceRead_ += got;
        } else {
            atEnd_ = true;
            if (got < 0) {
                deviceError_ = device_.errorString();
                fail(Error::Unreadable, line_);
            }
        }
    }
    return buffer_.size() - at_ >= count;
}

bool CsvReader::fail(Error error, int line) {
    if (error_ == Error::None) {
        error_ = error;
        errorLine_ = line;
    }
    return false;
}

bool CsvReader::skipBlankLines() {
    while (ensure(1)) {
        const char c = buffer_.at(at_);
        if (c == '\n') {
            ++at_;
        } else if (c == '\r' && ensure(2) && buffer_.at(at_ + 1) == '\n') {
            at_ += 2;
        } else {
            return true;
        }
        ++line_;
    }
    return false;
}

// Skips the BOM and leading empty lines and chooses the separator from the first line,
// looking no further than one record's worth of bytes.
bool CsvReader::start() {
    if (ensure(3) && buffer_.mid(at_, 3) == "\xEF\xBB\xBF") at_ += 3;
    if (!skipBlankLines()) return false;
    ensure(maxRecord_ + 2); // the line, its CRLF and one byte to tell that it is too long
    const qsizetype newline = buffer_.indexOf('\n', at_);
    const qsizetype end = newline < 0 ? buffer_.size() : newline;
    if (std::find(buffer_.cbegin() + at_, buffer_.cbegin() + end, '\0') != buffer_.cbegin() + end)
        return fail(Error::NotText, line_);
    if (newline < 0 && end - at_ > maxRecord_) return fail(Error::TooLong, line_);
    int commas = 0, semicolons = 0;
    bool quoted = false;
    for (qsizetype i = at_; i < end; ++i) {
        const char c = buffer_.at(i);
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    if (commas == 0 && semicolons == 0) return fail(Error::NoSeparator, line_);
    separator_ = semicolons >= commas ? QLatin1Char(';') : QLatin1Char(',');
    return true;
}

bool CsvReader::next(QStringList& fields) {
    fields.clear();
    if (error_ != Error::None) return false;
    if (separator_.isNull()) {
        if (!start()) return false;
    } else if (!skipBlankLines()) {
        return false;
    }
    recordLine_ = line_;
    const char sep = separator_.toLatin1();

    // FieldStart: nothing but spaces yet, a quote opens a quoted field. AfterQuote: a quote
    // inside a quoted field, either the first of a doubled one or the closing one.
    // Closed: after the closing quote, where spaces are dropped.
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote, Closed } state = State::FieldStart;
    QList<QByteArray> raw;
    QByteArray field;
    qsizetype size = 0;
    bool spansLines = false, lineEnded = false;
    while (ensure(1)) {
        const char c = buffer_.at(at_++);
        if (c == '\0') return fail(Error::NotText, line_);
        if (c == '\n') {
            ++line_;
            if (state != State::Quoted) {
                // The CR of a CRLF, unless it stood inside quotes.
                if ((state == State::Unquoted || state == State::FieldStart) && field.endsWith('\r'))
                    field.chop(1);
                raw.append(field);
                lineEnded = true;
                break;
            }
            spansLines = true;
        }
        if (++size > maxRecord_) return fail(spansLines ? Error::OpenQuote : Error::TooLong, recordLine_);
        switch (state) {
        case State::FieldStart:
            if (c == '"') {
                field.clear();
                state = State::Quoted;
            } else if (c == sep) {
                raw.append(field);
                field.clear();
            } else {
                field.append(c);
                if (c != ' ' && c != '\t') state = State::Unquoted;
            }
            break;
        case State::Unquoted:
            if (c == sep) {
                raw.append(field);
                field.clear();
                state = State::FieldStart;
            } else {
                field.append(c);
            }
            break;
        case State::Quoted:
            if (c == '"')
                state = State::AfterQuote;
            else
                field.append(c);
            break;
        case State::AfterQuote:
        case State::Closed:
            if (c == '"' && state == State::AfterQuote) {
                field.append('"');
                state = State::Quoted;
            } else if (c == sep) {
                raw.append(field);
                field.clear();
                state = State::FieldStart;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                state = State::Closed;
            } else {
                // Text after the closing quote is kept as it stands, as spreadsheets do.
                field.append(c);
                state = State::Unquoted;
            }
            break;
        }
    }
    if (error_ != Error::None) return false;
    if (!lineEnded) {
        // The last line, without a line break after it.
        if (state == State::Quoted) return fail(Error::OpenQuote, recordLine_);
        if ((state == State::Unquoted || state == State::FieldStart) && field.endsWith('\r')) field.chop(1);
        raw.append(field);
    }
    if (!cp1252_) {
        for (const QByteArray& bytes : raw) {
            const QString text = utf8_.decode(bytes);
            fields.append(text);
            if (utf8_.hasError()) {
                cp1252_ = true;
                fields.clear();
                break;
            }
        }
    }
    if (cp1252_)
        for (const QByteArray& bytes : raw)
            fields.append(fromCp1252(bytes));
    return true;
}

QString CsvReader::errorText() const {
    const QString line = QStringLiteral("Linha %1: ").arg(errorLine_);
    switch (error_) {
    case Error::None:
        return {};
    case Error::Unreadable:
        return QStringLiteral("Erro ao ler o arquivo: ") + deviceError_;
    case Error::NotText:
        return line + QStringLiteral("o arquivo contém bytes nulos, não é um arquivo de texto.");
    case Error::NoSeparator:
        return line + QStringLiteral("nenhum separador (\",\" ou \";\") na primeira linha.");
    case Error::TooLong:
        return line + QStringLiteral("linha com mais de %1 caracteres.").arg(maxRecord_);
    case Error::OpenQuote:
        return line + QStringLiteral("aspas abertas e não fechadas.");
    }
    return {};
}

} // namespace store
