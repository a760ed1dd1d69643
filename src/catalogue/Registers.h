#pragma once

#include "catalogue/Cadastro.h"

#include <QStringList>
#include <memory>

namespace catalogue {

// The small registers and how each is opened by its screen name.
namespace Registers {

// Descriptions of the registers that add nothing to the common cycle.
Register Grupos();
Register Unidades();
Register Locais();
Register FormaPgto();
Register Segmentos();
Register Divisoes();
Register Referencia(context::AppContext& ctx, int which); // Referencia1 (Ref1) or Referencia2 (Ref2)
Register Termo();
Register CadTecnicos();
Register TipoDoc();

// The screen names the main window opens registers by.
const QStringList& screens();
// The model of a register screen, or null for a name that is not one.
std::unique_ptr<Cadastro> create(context::AppContext& ctx, const QString& screen);

} // namespace Registers

} // namespace catalogue
