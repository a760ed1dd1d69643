#pragma once

#include "catalogue/Cadastro.h"

#include <QHash>

namespace catalogue {

// Product subgroups: each belongs to a group chosen from the group list; codes are
// numbered across all groups.
class SubGrupos : public Cadastro {
public:
    explicit SubGrupos(context::AppContext& ctx);

    void load() override;

protected:
    bool canInclude() override;
    bool canAlter() override;
    QStringList gridRow(const QSqlRecord& row) override;
    void shown() override;
    QVariant stored(int index) const override;

private:
    bool validGroup();
    QHash<QString, QString> groups_; // description by code
};

} // namespace catalogue
