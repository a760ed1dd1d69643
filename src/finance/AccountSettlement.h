#pragma once

#include <QString>
#include <functional>

namespace context {
struct AppContext;
}
namespace finance {

class InfoBaixa;

// Settling one account chosen on a screen, the same way from every screen that settles:
// the row read again, the settlement dialog, the confirmation, the cash-book question when
// the company asks it, the settlement itself and its message. The settlement screen, the
// customer register's account and the customer query all settle through here.
class AccountSettlement {
public:
    // Shows the settlement dialog, loaded, and waits for it; true when it answered "OK".
    using Dialog = std::function<bool(InfoBaixa&)>;

    struct Options {
        // The payment form of the cash rows, in place of the one chosen in the dialog
        // (empty: the dialog's).
        QString tipoPgto;
        // Shown when the dialog is cancelled (empty: nothing is said).
        QString cancelledText;
    };

    enum class Result {
        Gone,      // the row no longer exists ("Erro: Sequência não encontrada: " n)
        Refused,   // already settled, or refused by the rules; nothing written
        Cancelled, // the dialog or the confirmation said no
        Settled,   // wholly or partly
    };

    AccountSettlement(context::AppContext& ctx, Dialog dialog, Options options = {});

    Result settle(qint64 sequencia);

private:
    context::AppContext& ctx_;
    Dialog dialog_;
    Options options_;
};

} // namespace finance
