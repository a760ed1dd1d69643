#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace context {
struct AppContext;
}

namespace catalogue {

// The four sale price tiers of each product: typed one product at a time, set all to the
// sale price, or one tier moved by a percentage of the sale price for all products, a group
// or a subgroup.
class CadPrecos {
public:
    static inline const QString caption = QStringLiteral("Atualizar preços diferenciados");
    static inline const QString todos = QStringLiteral("000-TODOS");

    explicit CadPrecos(context::AppContext& ctx) : ctx_(ctx) {}

    QList<QStringList> grdLst;       // code, description, reference of every product
    int grdLstRow = -1;              // the product shown
    std::array<QString, 4> lblPreco; // the tiers' titles
    std::array<QString, 4> txtPreco;
    std::array<QString, 4> txtSinal{QStringLiteral("+"), QStringLiteral("+"), QStringLiteral("+"),
                                    QStringLiteral("+")};
    std::array<QString, 4> txtPorcento;
    QStringList cmbGrupoItems;
    QString cmbGrupo;
    QStringList cmbSubGrupoItems;
    QString cmbSubGrupo;
    QString focus;

    void load();
    // Choosing a product of the list shows its four prices.
    void grdLstClick(int row);
    // Stores the four prices into the product shown and moves to the next one.
    void btnGravar();
    // Pv2, Pv3 and Pv4 of every product take its Pv, after the question.
    void btnAtuPre();
    // Tier `tier` (1..4) moved by its sign and percentage over the scope of the two lists.
    void btnAtuPv(int tier);
    // Choosing a group fills the subgroup list with its subgroups.
    void cmbGrupoClick();
    // The general configuration (tier titles) for users allowed to open it.
    void btnConfGeral();

private:
    void showTitles();
    static QString codeOf(const QString& entry);

    context::AppContext& ctx_;
};

} // namespace catalogue
