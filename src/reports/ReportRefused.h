#pragma once

#include <QString>
#include <stdexcept>

namespace reports {

// What a report writer throws when it has nothing to print or its filter values do not
// name anything it can print ("Não há lançamentos para este cupom!"): the report screen
// shows the text as a warning and makes no page, the PDF writer (and so the command line)
// gives it as its error and leaves the file as it was.
class ReportRefused : public std::runtime_error {
public:
    explicit ReportRefused(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}

    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace reports
