/*
 * Checks and loads city rows from a CSV stream into the CEP table. btnImportar checks txtArquivo
 * and calls importFile. importFile opens the file, and importBytes wraps bytes in a buffer; both
 * hand the device to importFrom. importFrom picks a Format from the first line. Inside one
 * transaction it loads the state codes, the siglas and the UF|Cidade keys already stored. It then
 * checks each line in a fixed order, rejecting it, counting it as existing or queueing it, and
 * writes the queued cities in batches. report turns the Summary into the text btnImportar puts in
 * txtResultado.
 */
#include "maintenance/ImportaCEP.h"
#include "store/FileProblem.h"
#include "store/ShownPath.h"

#include "context/AppContext.h"
#include "context/Prompter.h"
#include "store/CsvReader.h"
#include "store/Database.h"
#include "store/Numbers.h"
#include "store/Transaction.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace maintenance {

namespace {

// Rows per INSERT: few round trips to a server, well under SQLite's limit of bound values.
constexpr int batchSize = 100;
// The longest city name accepted, counted after spacing is simplified and the name is upper-cased;
// a longer name rejects the line instead of being cut.
constexpr int cityWidth = 50;
// Rejected lines listed one by one; a wrong file of millions of lines is only counted.
constexpr int listedRejections = 1000;
// Progress steps from the first byte to the commit.
constexpr int progressScale = 1000;

// Ibge reads the state as a numeric code mapped through Estados; Simple reads it as the sigla
// itself.
enum class Layout { Ibge, Simple };

// Column positions set by detect, where -1 means the column is absent. Every returned Format sets
// uf and cidade, so only cep and ibge can be -1.
struct Format {
    Layout layout = Layout::Simple;
    // Equals the first line's field count, so each data line must have exactly as many fields as
    // the header, or as the first data line when there is no header.
    int columns = 0; // fields a line must have
    int uf = -1, cidade = -1, cep = -1, ibge = -1;
    bool headerIsData = false; // no header: the first line is already a city
};

// One accepted city, already normalised: uf is an upper-case sigla, cidade is upper case with
// single spaces, cep is "NN.NNN-NNN" or empty, and ibge is seven digits or empty.
struct City {
    QString uf, cidade, cep, ibge;
};

// The layout, from the first line: a header of either layout (with either separator), or a
// simple line without one.
std::optional<Format> detect(const QStringList& first, QChar separator) {
    // Names are compared trimmed and in lower case, so " Codigo_IBGE" matches codigo_ibge.
    QStringList names;
    for (const QString& field : first)
        names << field.trimmed().toLower();
    Format format;
    format.columns = int(names.size());
    // The Ibge names are tried first, so a header that has them and also uf and cidade is read as
    // Ibge.
    if (names.contains(QLatin1String("codigo_ibge")) && names.contains(QLatin1String("nome")) &&
        names.contains(QLatin1String("codigo_uf"))) {
        format.layout = Layout::Ibge;
        format.ibge = int(names.indexOf(QLatin1String("codigo_ibge")));
        format.cidade = int(names.indexOf(QLatin1String("nome")));
        format.uf = int(names.indexOf(QLatin1String("codigo_uf")));
        return format;
    }
    format.layout = Layout::Simple;
    if (names.contains(QLatin1String("uf")) && names.contains(QLatin1String("cidade"))) {
        format.uf = int(names.indexOf(QLatin1String("uf")));
        format.cidade = int(names.indexOf(QLatin1String("cidade")));
        // cep and codibge may be missing from a simple header; indexOf then gives -1 and those
        // values stay empty.
        format.cep = int(names.indexOf(QLatin1String("cep")));
        format.ibge = int(names.indexOf(QLatin1String("codibge")));
        return format;
    }
    // No header: a line that already looks like "UF;Cidade;CEP;CodIBGE".
    if (separator == QLatin1Char(';') && names.size() == 4 && names[0].size() == 2 && !names[1].isEmpty()) {
        format.uf = 0;
        format.cidade = 1;
        format.cep = 2;
        format.ibge = 3;
        format.headerIsData = true;
        return format;
    }
    // Any other first line refuses the whole file before the database is touched.
    return std::nullopt;
}

// Rejects names made only of digits or punctuation, such as "123".
bool hasLetter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

const QString unknownFormat =
    QStringLiteral("Formato de arquivo não reconhecido: a primeira linha deve ser o "
                   "cabeçalho \"codigo_ibge,nome,...,codigo_uf\" ou \"UF;Cidade;CEP;CodIBGE\".");

} // namespace

ImportaCEP::ImportaCEP(context::AppContext& ctx) : ctx_(ctx) {}

// Returns true only when some city was added or was already stored. A file whose lines were all
// rejected still lists its rejections in txtResultado but returns false.
bool ImportaCEP::btnImportar(const Progress& progress) {
    if (txtArquivo.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Escolha o arquivo a importar!"));
        return false;
    }
    const Summary summary = importFile(txtArquivo.trimmed(), progress);
    if (!summary.ok) {
        txtResultado = summary.error;
        ctx_.prompter.critical(summary.error);
        return false;
    }
    txtResultado = report(summary);
    if (!summary.anyValid()) {
        ctx_.prompter.warning(QStringLiteral("Nenhuma cidade do arquivo pôde ser importada."));
        return false;
    }
    ctx_.prompter.info(QStringLiteral("Importação concluída: %1 cidade(s) incluída(s).").arg(summary.added));
    return true;
}

// An open failure never reaches importFrom; the summary then holds only the error, and ok stays
// false.
ImportaCEP::Summary ImportaCEP::importFile(const QString& path, const Progress& progress) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Summary failed;
        failed.error = QStringLiteral("Não foi possível abrir o arquivo %1: %2.")
                           .arg(store::ShownPath(path), store::FileProblem(path, false, file.errorString()));
        return failed;
    }
    return importFrom(file, progress);
}

// Bytes take the same path as a file; the buffer is given a size, so progress is worked out from
// it.
ImportaCEP::Summary ImportaCEP::importBytes(const QByteArray& bytes, const Progress& progress) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return importFrom(buffer, progress);
}

ImportaCEP::Summary ImportaCEP::importFrom(QIODevice& device, const Progress& progress) {
    Summary summary;
    store::CsvReader reader(device);
    QStringList values;
    // A failed first read is sorted by the reader's error: None means the input has no lines,
    // Unreadable passes on the reader's own text, and any other error counts as an unknown format.
    if (!reader.next(values)) {
        if (reader.error() == store::CsvReader::Error::None)
            summary.error = QStringLiteral("O arquivo está vazio.");
        else if (reader.error() == store::CsvReader::Error::Unreadable)
            summary.error = reader.errorText();
        else
            summary.error = unknownFormat;
        return summary;
    }
    const auto format = detect(values, reader.separator());
    if (!format) {
        summary.error = unknownFormat;
        return summary;
    }
    const QChar separator = reader.separator();
    // The separator the reader did not choose. A line that comes back as one field containing it
    // was written with the wrong separator.
    const QChar other = separator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
    // A device of unknown size (a pipe) shows no progress until the end.
    const qint64 size = device.isSequential() ? 0 : device.size();
    const auto showProgress = [&](int done) {
        if (progress) progress(done, progressScale);
    };

    store::Database& db = ctx_.db();
    try {
        // The lookups, the batches and the commit all run in this scope. An early return or a
        // DbError before commit() writes nothing, as the header describes.
        store::Transaction transaction(db);

        // Codes are read from trimmed text, and siglas are upper-cased so they match the
        // upper-cased state field of each line.
        QHash<int, QString> byCode; // Estados.Codigo -> Sigla
        QSet<QString> siglas;
        for (const QSqlRecord& row : db.select(QStringLiteral("SELECT Codigo, Sigla FROM Estados"))) {
            const QString sigla = row.value(1).toString().trimmed().toUpper();
            byCode.insert(row.value(0).toString().trimmed().toInt(), sigla);
            siglas.insert(sigla);
        }
        const auto key = [](const QString& uf, const QString& cidade) {
            return uf + QLatin1Char('|') + cidade;
        };
        // Stored cities are loaded once as "UF|CIDADE" keys, so each line is checked in memory
        // instead of by a query.
        QSet<QString> existing;
        for (const QSqlRecord& row : db.select(QStringLiteral("SELECT UF, Cidade FROM CEP")))
            existing.insert(key(row.value(0).toString().trimmed().toUpper(),
                                row.value(1).toString().trimmed().toUpper()));

        // Written batch by batch as the file is read, inside the one transaction.
        QList<City> batch;
        // Builds one multi-row INSERT with four placeholders per city, in the order CEP, Cidade,
        // CodIBGE, UF; a full batch of 100 binds 400 values. added grows only here, so it counts
        // the rows handed to the database.
        const auto flush = [&] {
            if (batch.isEmpty()) return;
            QString sql = QStringLiteral("INSERT INTO CEP (CEP, Cidade, CodIBGE, UF) VALUES ");
            QVariantList params;
            params.reserve(batch.size() * 4);
            for (qsizetype j = 0; j < batch.size(); ++j) {
                const City& city = batch[j];
                sql += j == 0 ? QStringLiteral("(?, ?, ?, ?)") : QStringLiteral(", (?, ?, ?, ?)");
                params << city.cep << city.cidade << city.ibge << city.uf;
            }
            db.exec(sql, params);
            summary.added += int(batch.size());
            batch.clear();
        };

        // Keys accepted from this file, with the line number for the duplicate message.
        QHash<QString, int> seen; // city -> line it was first read on
        // When the first line is data, the loop first runs on the values already read before it
        // calls next().
        bool pending = format->headerIsData;
        int records = 0;
        showProgress(0);
        while (pending || reader.next(values)) {
            pending = false;
            // records counts every line, blank ones included, and progress is reported every
            // batchSize lines. For example, 500,000 of 1,000,000 bytes read gives 500. The value
            // is capped at 999, so 1000 is reported only after the commit.
            if (size > 0 && ++records % batchSize == 0)
                showProgress(
                    int(std::min<qint64>(progressScale - 1, reader.bytesRead() * progressScale / size)));
            // A blank line comes back as a single empty field; it is skipped before it is counted
            // as read.
            if (values.size() == 1 && values[0].trimmed().isEmpty()) continue;
            ++summary.read;
            const int line = reader.line();
            // The first listedRejections rejections are kept with their line; later ones only
            // raise unlisted.
            const auto reject = [&](const QString& reason) {
                if (summary.rejected.size() < listedRejections)
                    summary.rejected.append({line, reason});
                else
                    ++summary.unlisted;
            };

            if (values.size() == 1 && values[0].contains(other)) {
                reject(QStringLiteral("separador incorreto (esperado \"%1\")").arg(separator));
                continue;
            }
            // Lines with too few and with too many fields are both rejected before any index is
            // used, so every Format index is within values.
            if (values.size() < format->columns) {
                reject(QStringLiteral("coluna faltando (%1 de %2)").arg(values.size()).arg(format->columns));
                continue;
            }
            if (values.size() > format->columns) {
                reject(QStringLiteral("colunas a mais (%1 de %2)").arg(values.size()).arg(format->columns));
                continue;
            }
            for (QString& value : values)
                value = value.trimmed();
            City city;
            // simplified() collapses inner whitespace, so " São  Paulo " becomes "SÃO PAULO"
            // before the emptiness, letter and width checks.
            city.cidade = values[format->cidade].simplified().toUpper();
            const QString state = values[format->uf].toUpper();
            if (city.cidade.isEmpty()) {
                reject(QStringLiteral("cidade em branco"));
                continue;
            }
            if (!hasLetter(city.cidade)) {
                reject(QStringLiteral("nome da cidade sem letras (%1)").arg(city.cidade));
                continue;
            }
            if (city.cidade.size() > cityWidth) {
                reject(QStringLiteral("nome da cidade com mais de %1 caracteres").arg(cityWidth));
                continue;
            }
            if (state.isEmpty()) {
                reject(QStringLiteral("estado em branco"));
                continue;
            }
            // In the IBGE layout the state field is a code: "35" is looked up in byCode, and a
            // non-number or a code not in Estados rejects the line.
            if (format->layout == Layout::Ibge) {
                bool numeric = false;
                const int code = state.toInt(&numeric);
                if (!numeric || !byCode.contains(code)) {
                    reject(QStringLiteral("estado desconhecido (código %1)").arg(state));
                    continue;
                }
                city.uf = byCode.value(code);
            } else {
                // In the simple layout the sigla must exist in Estados.
                if (!siglas.contains(state)) {
                    reject(QStringLiteral("estado desconhecido (%1)").arg(state));
                    continue;
                }
                city.uf = state;
            }
            // An empty IBGE code is accepted; a non-empty one must be exactly seven digits.
            if (format->ibge >= 0) city.ibge = values[format->ibge];
            if (!city.ibge.isEmpty() && (city.ibge.size() != 7 || !store::AllDigits(city.ibge))) {
                reject(QStringLiteral("código IBGE inválido (%1)").arg(city.ibge));
                continue;
            }
            // Dots and dashes are dropped before the check, so "13.010-000", "13010-000" and
            // "13010000" all become "13.010-000". Any other length or character rejects the line,
            // and the message quotes the field as it was written.
            if (format->cep >= 0 && !values[format->cep].isEmpty()) {
                QString digits = values[format->cep];
                digits.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
                if (digits.size() != 8 || !store::AllDigits(digits)) {
                    reject(QStringLiteral("CEP inválido (%1)").arg(values[format->cep]));
                    continue;
                }
                // As the registers' CEP mask shows it.
                city.cep =
                    digits.left(2) + QLatin1Char('.') + digits.mid(2, 3) + QLatin1Char('-') + digits.mid(5);
            }
            // The key uses the normalised uf and cidade, so differences of case or spacing still
            // match stored rows.
            const QString cityKey = key(city.uf, city.cidade);
            // The table is checked before seen, so a stored city counts as existing however many
            // times the file repeats it.
            if (existing.contains(cityKey)) {
                ++summary.existing;
                continue;
            }
            if (seen.contains(cityKey)) {
                reject(QStringLiteral("cidade repetida (linha %1)").arg(seen.value(cityKey)));
                continue;
            }
            // A key is recorded only after every check has passed, so a rejected line never makes
            // a later copy count as a duplicate.
            seen.insert(cityKey, line);
            batch.append(city);
            if (batch.size() == batchSize) flush();
        }
        // Checked after the loop because next() returns false both at the end of the input and on
        // a failure.
        if (reader.error() != store::CsvReader::Error::None) {
            // A file that breaks off half-way (a line too long, binary bytes) is not imported
            // in part: the transaction goes back.
            summary = Summary{};
            summary.error =
                QStringLiteral("A importação foi cancelada, nada foi gravado.\n") + reader.errorText();
            return summary;
        }
        // The last partial batch is written before the commit.
        flush();
        transaction.commit();
        summary.ok = true;
        showProgress(progressScale);
    } catch (const store::DbError& e) {
        summary.ok = false;
        summary.added = 0;
        summary.error = QStringLiteral("A importação foi cancelada, nada foi gravado.\n") + e.text();
    }
    return summary;
}

QString ImportaCEP::report(const Summary& summary) {
    if (!summary.ok) return summary.error;
    QStringList lines{
        QStringLiteral("Linhas lidas: %1").arg(summary.read),
        QStringLiteral("Cidades incluídas: %1").arg(summary.added),
        QStringLiteral("Cidades já cadastradas: %1").arg(summary.existing),
        QStringLiteral("Linhas rejeitadas: %1").arg(summary.rejected.size() + summary.unlisted)};
    for (const Rejection& rejection : summary.rejected)
        lines << QStringLiteral("Linha %1: %2").arg(rejection.line).arg(rejection.reason);
    if (summary.unlisted > 0)
        lines << QStringLiteral("... e mais %1 linha(s) rejeitada(s).").arg(summary.unlisted);
    return lines.join(QLatin1Char('\n'));
}

} // namespace maintenance
