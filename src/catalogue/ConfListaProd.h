#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
class CompanyRecord;
} // namespace context
namespace shell {} // namespace shell

namespace store {
class Database;
}

namespace catalogue {

// The columns of the product pickers, kept in the single Configuracoes row: one width per
// column, 0 for a hidden one. Widths are in twips (15 to a pixel at 96 dpi), as the desk
// keeps its positions; a width too narrow to read (the row the start adds has 1 in every
// column) shows the column at its usual width.
class ConfListaProd {
public:
    static inline const QString caption = QStringLiteral("Configurar listagem de produtos");
    static constexpr int maxWidth = 32767; // some of the columns are short integers

    // The thirteen columns of Configuracoes, in the order the pickers show them.
    static const QStringList& campos();
    // A column's title. The sale-price columns take the company's price names (NomePv1 to
    // NomePv4), "Preço 1" to "Preço 4" while a name is empty.
    static QString titulo(const QString& campo, const context::CompanyRecord* company);
    // The price name of a tier (0 to 3) as the titles show it.
    static QString nomePreco(int tier, const context::CompanyRecord* company);
    // Adds the row, 1 in every column, when the table has none. Throws store::DbError.
    static void ensureRow(store::Database& db);
    // The widths of the row (added first when missing), by column; a column that this
    // database does not have reads 0. Throws store::DbError.
    static QHash<QString, int> widths(store::Database& db);

    explicit ConfListaProd(context::AppContext& ctx);

    struct Coluna {
        QString campo;  // the column of Configuracoes; ChkCampo and TxtCampo on the screen
        QString titulo; // the check box's caption
        bool chk = false;
        int txt = 0; // the width
    };
    QList<Coluna> colunas; // in the order of campos()
    QString focus;
    QString result = QStringLiteral("CANCELAR"); // "OK" once written

    void load();
    // Writes the row: a ticked column its width (at least 1, so it shows), any other 0.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
};

} // namespace catalogue
