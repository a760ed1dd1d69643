#include "widgets/ScreenDialog.h"

namespace widgets {

ScreenDialog::~ScreenDialog() {
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

} // namespace widgets
