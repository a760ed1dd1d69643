#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class QIODevice;

namespace context {
struct AppContext;
}
namespace maintenance {

// The postal-code import: fills the CEP table (one row per city: UF, Cidade in upper case,
// CEP when the file has it, CodIBGE) from a municipality file, so the state and city lists
// of the registers have something to offer.
//
// The file is CSV (store::CsvReader: quoting, "," or ";", UTF-8 or Windows-1252), read as a
// stream. Two layouts are read, told apart by the header line:
//  - the IBGE list: codigo_ibge,nome,...,codigo_uf,... (the state comes from codigo_uf
//    through Estados.Codigo -> Sigla);
//  - a simple one: UF;Cidade;CEP;CodIBGE (CEP and CodIBGE may be empty); without a header
//    only with ";", as a first line "SP,Campinas,,..." could be anything.
// A file whose first line is neither (a spreadsheet, a binary file) is refused after
// reading that line. A city already in the table (same UF and Cidade) is left as it is, so
// importing the same file again adds nothing. Bad lines are rejected one by one with
// their line number; the good ones go in as one transaction, so a database failure, or a
// file that breaks off half-way (binary bytes, a line far too long), adds nothing at all.
class ImportaCEP {
public:
    // Steps done out of steps in all (the share of the file read, then the end).
    using Progress = std::function<void(int done, int total)>;

    struct Rejection {
        int line = 0; // 1-based, as an editor shows it
        QString reason;
    };
    struct Summary {
        bool ok = false;           // false: the file could not be read or the database failed
        QString error;             // why, when not ok
        int read = 0;              // data lines (the header and blank lines not counted)
        int added = 0;             // cities written
        int existing = 0;          // cities already in the table
        QList<Rejection> rejected; // the first thousand
        int unlisted = 0;          // rejected lines beyond those

        // Whether anything in the file was usable (added or already there).
        bool anyValid() const { return added + existing > 0; }
    };

    static inline const QString caption = QStringLiteral("Importar dados para tabelas de CEP e Estados");

    explicit ImportaCEP(context::AppContext& ctx);

    QString txtArquivo;   // the file chosen
    QString txtResultado; // the outcome of the last import, one line each

    // BtnImportar: imports txtArquivo, fills txtResultado and tells the outcome.
    bool btnImportar(const Progress& progress = {});

    // The import itself, without messages (the command line prints the summary itself).
    Summary importFile(const QString& path, const Progress& progress = {});
    Summary importBytes(const QByteArray& bytes, const Progress& progress = {});

    // The summary as lines for the user: the counts, then each rejected line.
    static QString report(const Summary& summary);

private:
    Summary importFrom(QIODevice& device, const Progress& progress);

    context::AppContext& ctx_;
};

} // namespace maintenance
