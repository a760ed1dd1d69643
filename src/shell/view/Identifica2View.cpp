/*
 * Re-login screen: the login dialog built with Esc allowed to cancel.
 */
#include "shell/view/Identifica2View.h"

#include "shell/Identifica2.h"

namespace shell {

Identifica2View::Identifica2View(Identifica2& model, QWidget* parent) : IdentificaView(model, true, parent) {}

} // namespace shell
