#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace finance {

// A date asked for on its own (the day up to which settled accounts are cleaned up): the
// working date to start with, a date that exists to close with "OK"; "CANCELAR" otherwise.
class InfoData {
public:
    static inline const QString caption = QStringLiteral("Informe a data");

    explicit InfoData(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtData; // dd/mm/yyyy
    QString focus;
    QString result;

    void load();
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
};

} // namespace finance
