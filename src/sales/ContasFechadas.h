#pragma once

#include "sales/ClosedSales.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace sales {

// The list of closed sales a reprint chooses from: the chosen sale's number is the
// screen's answer.
class ContasFechadas {
public:
    static inline const QString caption = QStringLiteral("Relação de Contas Fechadas");
    static inline const QString prompt = QStringLiteral(
        "Selecione o cupom desejado e pressione o botão OK ou dê um duplo-clique sobre o mesmo");

    explicit ContasFechadas(context::AppContext& ctx);

    QList<QStringList> grdLst; // the columns of ClosedSales::headings()
    int current = -1;          // the row chosen so far; the newest sale when the list opens
    QString focus;
    QString result; // the chosen sale's `Numero`, or "CANCELAR"

    void load();
    // A click on a row.
    void clickGrdLst(int row);
    // A double click (or Enter) on a row: chooses it.
    bool chooseGrdLst(int row);
    // Chooses the current row; false when none is.
    bool btnOK();
    void btnCancelar();

private:
    context::AppContext& ctx_;
    QList<qint64> numbers_;
};

} // namespace sales
