#pragma once

#include "widgets/ScreenDialog.h"

#include <optional>

namespace context {
struct AppContext;
}
namespace widgets {
class DateBox;
}

namespace finance {

class InfoData;

// One date and OK / Cancelar.
class InfoDataView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit InfoDataView(InfoData& model, QWidget* parent = nullptr);

    // Asks for the date over `parent`: the date (dd/mm/yyyy), or nothing when cancelled.
    static std::optional<QString> ask(context::AppContext& ctx, QWidget* parent);

    void ok();
    void reject() override;

private:
    InfoData& model_;
    Bindings<InfoData> bindings_;
    widgets::DateBox* txtData_;
};

} // namespace finance
