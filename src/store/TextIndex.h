#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace store {

class Database;

// A SQLite trigram full-text index of the texts of one table that the pickers search for a
// piece of text: one entry per row under the row's rowid, kept in step by triggers on the
// table, so every writer of the table keeps it current without knowing of it. Its own
// tables (the index and the engine's tables named after it) are no tables of the shop's data.
//
// The index only proposes candidate rows; the accent- and case-free LIKE of the column
// decides among them, so a search gives exactly the rows of the plain query. A folded index
// holds each text as store::Collation::fold gives it (the triggers call the same folding
// function the searches use), so any text of three characters or more can be narrowed; an
// index of the texts as stored narrows only texts none of whose letters can carry an accent.
// MariaDB has no such index: its searches read the table.
struct TextIndex {
    QString name;        // "idx_Clientes_texto"
    QString table;       // "Clientes"
    QStringList columns; // the texts searched
    bool folded = false; // entries hold the folded texts

    // The product texts (Codigo, CodBarra, Descricao, Referencia), as stored.
    static const TextIndex& products();
    // Customer names and tax numbers, folded.
    static const TextIndex& customers();
    // Supplier names, folded.
    static const TextIndex& suppliers();
    static const QList<TextIndex>& all();

    // The fewest characters the trigram index can look for.
    static constexpr int minimum = 3;

    // Whether this index can narrow a search for the text.
    bool canNarrow(const QString& text) const;
    // Creates the index and its triggers when missing, and fills it again when its triggers
    // were missing (the table rebuilt without them). SQLite only; an engine without the
    // trigram tokenizer leaves the searches reading the table (logged).
    void ensure(Database& db) const;

    // Whether the index is there (SQLite with the trigram tokenizer, after ensure).
    bool exists(Database& db) const;

    // The condition that keeps the rows of the table whose column contains the text, accents
    // and case aside, with its values: the index's candidates when `indexThere` (exists())
    // and it can narrow the text, then the folded LIKE. `usedIndex` tells which way it went.
    struct Condition {
        QString sql;
        QVariantList params;
        bool usedIndex = false;
    };
    Condition containing(Database& db, const QString& column, const QString& text, bool indexThere) const;
};

} // namespace store
