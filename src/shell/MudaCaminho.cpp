/*
 * Repoints every product image to a new folder, keeping each file name. btnOK asks for
 * confirmation, then reads the distinct non-empty Imagem values and rewrites each through moved
 * inside one transaction, so a failure leaves every product as it was.
 */
#include "shell/MudaCaminho.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Transaction.h"

#include <QDir>

namespace shell {

// Example: "C:\Fotos\a.jpg" with folder "/img" cuts at the last backslash and gives "/img/a.jpg".
// A name with no separator is kept whole, and a path ending in a separator gives an empty result.
QString MudaCaminho::moved(const QString& imagem, const QString& folder) {
    const QString path = imagem.trimmed();
    if (path.isEmpty()) return {};
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(cut + 1);
    if (name.isEmpty()) return {};
    return QDir(folder).filePath(name);
}

bool MudaCaminho::btnOK() {
    const QString folder = txtCaminho.trimmed();
    if (folder.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Selecione a pasta das imagens"));
        focus = QStringLiteral("TxtCaminho");
        return false;
    }
    // Declining the question returns false without setting result, so the dialog stays open.
    if (!ctx_.prompter.question(
            QStringLiteral("Tem certeza que deseja mudar todas as pastas das imagens de todos os produtos?")))
        return false;
    store::Database& db = ctx_.db();
    if (!context::guarded(ctx_, [&] {
            store::Transaction transaction(db);
            for (const QSqlRecord& row :
                 db.select(QStringLiteral("SELECT DISTINCT Imagem FROM Produtos WHERE Imagem <> ''"))) {
                const QString imagem = row.value(0).toString();
                const QString target = moved(imagem, folder);
                // Values already in the target folder are skipped; a changed value is updated for
                // every product that shares it in one statement, which is why the select uses
                // DISTINCT.
                if (target != imagem)
                    db.exec(QStringLiteral("UPDATE Produtos SET Imagem = ? WHERE Imagem = ?"),
                            {target, imagem});
            }
            // Commit only after every row is rewritten; an exception inside guarded leaves the
            // transaction uncommitted.
            transaction.commit();
        }))
        return false;
    ctx_.prompter.info(QStringLiteral("Alterações concluídas com sucesso!"));
    result = QStringLiteral("OK");
    return true;
}

} // namespace shell
