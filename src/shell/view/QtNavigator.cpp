#include "shell/view/QtNavigator.h"

#include "shell/InfoSenha.h"
#include "shell/InfoSenha2.h"
#include "shell/InformaVendedor.h"
#include "shell/Permissao.h"
#include "shell/view/InfoSenha2View.h"
#include "shell/view/InfoSenhaView.h"
#include "shell/view/InformaVendedorView.h"
#include "shell/view/PermissaoView.h"

namespace shell {

bool QtNavigator::permissao() {
    Permissao model(*ctx_);
    PermissaoView view(model, parent_);
    view.exec();
    return model.result == QLatin1String("SIM");
}

bool QtNavigator::informaVendedor() {
    InformaVendedor model(*ctx_);
    InformaVendedorView view(model, parent_);
    view.exec();
    return model.result == QLatin1String("OK");
}

bool QtNavigator::infoSenha(const QString& expected) {
    InfoSenha model(*ctx_, expected);
    InfoSenhaView view(model, parent_);
    view.exec();
    return model.result == QLatin1String("OK");
}

QString QtNavigator::infoSenha2() {
    InfoSenha2 model(*ctx_);
    InfoSenha2View view(model, parent_);
    view.exec();
    return model.result == QLatin1String("OK") ? model.txtSenha : QString();
}

QString QtNavigator::openScreen(const QString&) {
    return {};
}

bool QtNavigator::hasScreen(const QString&) const {
    return false;
}

} // namespace shell
