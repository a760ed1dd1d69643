#include "catalogue/RelClientes.h"

#include "context/AppContext.h"
#include "context/Navigator.h"

namespace catalogue {

RelClientes::RelClientes(context::AppContext& ctx) : ctx_(ctx) {}

bool RelClientes::btnOK() {
    QVariantMap params{
        {QStringLiteral("ordem"), optNome ? QStringLiteral("nome") : QStringLiteral("aniversario")}};
    const int month = int(mesItems.indexOf(cmbMes));
    if (!optNome && month > 0) params.insert(QStringLiteral("mes"), QString::number(month));
    ctx_.navigator.openReport(QStringLiteral("RELCLIENTES"), params);
    result = QStringLiteral("OK");
    return true;
}

} // namespace catalogue
