#pragma once

#include "context/AppContext.h"
#include "context/Prompter.h"
#include "store/DbError.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace context {

// How a screen model says no, one way each (copy shell::Vendedores):
// - A refusal by the rules: the message goes through ctx.prompter (warning or critical, as
//   the screen shows it), `focus` names the control to put right, and the event returns.
//   A service refuses by returning store::Outcome<T> (copy stock::MovementWriter); it
//   throws store::DbError only when the database fails, never for a rule.
// - A database failure: the event's database work runs inside guarded(), which shows the
//   error's text with the critical icon and tells whether the work got through. No event
//   writes its own catch for store::DbError; the services that return Outcome and the
//   command line keep their own handling.
// - Events are named after their controls (`btnImprimir`, `leaveTxtCodigo`), and the
//   screen's answer to its opener is its `result` word (see Navigator::openScreen).
//
//     if (!context::guarded(ctx_, [&] { refreshList(); })) return;
//     if (const auto code = context::guarded(ctx_, [&] { return nextCode(); })) txtCodigo = *code;
//
// Work that returns nothing gives true when it got through; work that returns a value gives
// it in an optional, empty after a failure.
template <typename Work> auto guarded(AppContext& ctx, Work&& work) {
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
        try {
            work();
            return true;
        } catch (const store::DbError& e) {
            ctx.prompter.critical(e.text());
            return false;
        }
    } else {
        try {
            return std::optional<Result>(work());
        } catch (const store::DbError& e) {
            ctx.prompter.critical(e.text());
            return std::optional<Result>();
        }
    }
}

} // namespace context
