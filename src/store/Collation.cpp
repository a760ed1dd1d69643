#include "store/Collation.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <algorithm>
#include <sqlite3.h>

namespace store {

namespace {

// MariaDB's Unicode order of the ASCII signs, which all come before the digits.
constexpr char16_t signs[] = u" `^_-,;:!?.'\"()[]{}@*/\\&#%+<=>|~$";

constexpr int signBase = 0x100;
constexpr int otherSignBase = 0x200; // signs beyond ASCII, after those
constexpr int digitBase = 0x20000;
constexpr int letterBase = 0x20100;
constexpr int otherLetterBase = 0x30000; // letters beyond A-Z, after Z

int weight(char32_t c) {
    if (c < 0x80) {
        if (c >= '0' && c <= '9') return digitBase + int(c - '0');
        if (c >= 'A' && c <= 'Z') return letterBase + int(c - 'A');
        for (int i = 0; signs[i]; ++i)
            if (char32_t(signs[i]) == c) return signBase + i;
        return 0; // controls: ignored
    }
    if (QChar::isLetter(c)) return otherLetterBase + int(c);
    if (QChar::isDigit(c)) return digitBase + QChar::digitValue(c);
    return otherSignBase + int(c);
}

// Plain ASCII on both sides, the usual case, compares without decomposing or copying.
template <typename Char> bool allAscii(const Char* text, qsizetype length) {
    return std::all_of(text, text + length, [](Char c) { return char32_t(c) < 0x80; });
}

template <typename Char> int compareAscii(const Char* a, qsizetype la, const Char* b, qsizetype lb) {
    const auto w = [](Char c) {
        const char32_t u = char32_t(c);
        return weight(u >= 'a' && u <= 'z' ? u - ('a' - 'A') : u);
    };
    const int space = weight(U' ');
    // Trailing spaces (and ignored controls among them) do not count.
    while (la > 0 && (w(a[la - 1]) == space || w(a[la - 1]) == 0))
        --la;
    while (lb > 0 && (w(b[lb - 1]) == space || w(b[lb - 1]) == 0))
        --lb;
    qsizetype i = 0, j = 0;
    while (true) {
        while (i < la && w(a[i]) == 0)
            ++i;
        while (j < lb && w(b[j]) == 0)
            ++j;
        if (i == la) return j == lb ? 0 : -1;
        if (j == lb) return 1;
        const int wa = w(a[i++]), wb = w(b[j++]);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
}

void foldFunction(sqlite3_context* context, int, sqlite3_value** values) {
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const QByteArray folded =
        Collation::fold(QString::fromUtf8(text, sqlite3_value_bytes(values[0]))).toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

int collate(void*, int lengthA, const void* a, int lengthB, const void* b) {
    const auto* ca = static_cast<const unsigned char*>(a);
    const auto* cb = static_cast<const unsigned char*>(b);
    if (allAscii(ca, lengthA) && allAscii(cb, lengthB)) return compareAscii(ca, lengthA, cb, lengthB);
    return Collation::compare(QString::fromUtf8(static_cast<const char*>(a), lengthA),
                              QString::fromUtf8(static_cast<const char*>(b), lengthB));
}

} // namespace

QString Collation::fold(const QString& text) {
    // Most texts are plain ASCII, which has nothing to decompose.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toUpper();
    // The compatibility decomposition also turns "º" and "ª" into their letters.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) bare += c;
    return bare.toUpper();
}

QList<int> Collation::weights(const QString& text) {
    QList<int> out;
    for (const char32_t c : fold(text).toUcs4())
        if (const int w = weight(c)) out << w;
    // Trailing spaces do not count.
    const int space = weight(U' ');
    while (!out.isEmpty() && out.last() == space)
        out.removeLast();
    return out;
}

int Collation::compare(const QString& a, const QString& b) {
    if (allAscii(a.utf16(), a.size()) && allAscii(b.utf16(), b.size()))
        return compareAscii(a.utf16(), a.size(), b.utf16(), b.size());
    const QList<int> wa = weights(a), wb = weights(b);
    const auto [ia, ib] = std::mismatch(wa.cbegin(), wa.cend(), wb.cbegin(), wb.cend());
    if (ia == wa.cend()) return ib == wb.cend() ? 0 : -1;
    if (ib == wb.cend()) return 1;
    return *ia < *ib ? -1 : 1;
}

bool Collation::startsWith(const QString& text, const QString& prefix) {
    const QList<int> wt = weights(text), wp = weights(prefix);
    return wt.size() >= wp.size() && std::equal(wp.cbegin(), wp.cend(), wt.cbegin());
}

bool Collation::install(const QSqlDatabase& connection) {
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return false;
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
    if (!db) return false;
    const QByteArray collation = sqliteCollation.toLatin1(), function = sqliteFold.toLatin1();
    // The folding is innocuous (no side effect, nothing but its argument): the triggers of the
    // folded text indexes may call it even where the schema is not trusted.
    return sqlite3_create_collation_v2(db, collation.constData(), SQLITE_UTF8, nullptr, collate, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function_v2(db, function.constData(), 1,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                      foldFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace store
