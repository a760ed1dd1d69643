#pragma once

#include "catalogue/Cadastro.h"

namespace catalogue {

// The shop's own legal entities: name, CNPJ (checked), address with state and city lists.
class RazaoSocial : public Cadastro {
public:
    explicit RazaoSocial(context::AppContext& ctx);

    void load() override;
    void enterField(int index) override;

protected:
    bool checkField(int index) override;
};

} // namespace catalogue
