/*
 * Fills the about box's labels, using the open database's own description or, with none open, the
 * locator's path.
 */
#include "shell/Sobre.h"

#include "context/AppContext.h"
#include "shell/Estoque.h"

#include <QDir>

namespace shell {

void Sobre::load() {
    lblVersao = QStringLiteral("Versão ") + Estoque::version;
    lblEmpresa = ctx_.company ? ctx_.company->text(QStringLiteral("Nome")).trimmed() : QString();
    lblBanco = ctx_.database ? ctx_.db().dbInfo().toText() : ctx_.locator.path;
    // Native separators are applied when no database is open or it is not MariaDB, so a server
    // address keeps its form.
    if (!ctx_.database || !ctx_.db().dbInfo().isMariaDb()) lblBanco = QDir::toNativeSeparators(lblBanco);
    lblPasta = QDir::toNativeSeparators(ctx_.workstation.folder());
}

} // namespace shell
