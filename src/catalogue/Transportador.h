#pragma once

#include "catalogue/Cadastro.h"

namespace catalogue {

// Carriers: a CPF or a CNPJ by the number of digits, and the state and municipality lists.
class Transportador : public Cadastro {
public:
    explicit Transportador(context::AppContext& ctx);

    void load() override;
    void enterField(int index) override;

protected:
    bool checkField(int index) override;
};

} // namespace catalogue
