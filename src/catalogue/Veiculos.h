#pragma once

#include "catalogue/Cadastro.h"

namespace catalogue {

// Customers' vehicles: opened for every customer (the customer code is typed) or from one
// customer's record (only that customer's vehicles, the customer fixed).
class Veiculos : public Cadastro {
public:
    // An empty `cliente` opens the general register.
    explicit Veiculos(context::AppContext& ctx, const QString& cliente = {});

    void load() override;
    // F1 in the customer (general register): the customer picker.
    bool pickField(int index) override;

protected:
    bool checkField(int index) override;
    bool canInclude() override;
    QString gridQuery(QVariantList& params) const override;
    void fixedColumns(store::Database::ColumnValues& values) const override;
    std::optional<reports::ListDocument> listing() override;

private:
    QString cliente_;
};

} // namespace catalogue
