#pragma once

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace catalogue {

// Deleting every product of a group at once: the group is chosen from the list, the
// deletion confirmed, and the screen offers another one.
class ExcProGru {
public:
    static inline const QString caption = QStringLiteral("Excluir produtos por Grupo");

    explicit ExcProGru(context::AppContext& ctx) : ctx_(ctx) {}

    QStringList cmbGrupoItems; // every group as code " - " description, by code
    QString cmbGrupo;          // the group chosen (a list entry, or a code typed)
    QString focus;
    QString result; // "OK" once products were deleted, "CANCELAR" otherwise

    void load();
    // True when the screen closes: the deletion was done and no other one is wanted.
    bool btnExcluir();
    void btnSair();

    // The group code of a list entry or of a typed code ("7" is "007").
    static QString groupCode(const QString& entry);

private:
    context::AppContext& ctx_;
    bool deleted_ = false;
};

} // namespace catalogue
