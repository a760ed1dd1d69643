#pragma once

#include "context/Navigator.h"
#include "sales/ImportedLine.h"
#include "sales/TextPreview.h"

#include <QStringList>
#include <deque>

namespace testing_support {

// The navigator of the tests: answers each screen from a script and records which screens
// were opened. A screen nobody scripted throws, so a test fails on any screen it did not
// expect.
class ScriptedNavigator : public context::Navigator {
public:
    bool permissao() override;
    bool informaVendedor() override;
    bool infoSenha(const QString& expected) override;
    QString infoSenha2() override;
    // Opens nothing: records the screen's name and answers from answerScreen(), else "OK".
    QString openScreen(const QString& screen) override;
    bool hasScreen(const QString&) const override { return true; }
    void answerScreen(const QString& screen, const QString& result) { screens_.push_back({screen, result}); }

    // Records "Relatorios:" + the code, and keeps the last request.
    void openReport(const QString& code, const QVariantMap& params) override;
    bool hasReport(const QString&) const override { return true; }
    // Records "LstRel:" + the list's title, keeps the list's rows, and answers the next
    // scripted choice: a row number, or -1 for Esc (the default).
    QStringList openList(const reports::ListDocument& list) override;
    void chooseListRow(int row) { listChoices_.push_back(row); }
    // Records "TxtRel" and keeps the preview.
    void openTextPreview(const sales::TextPreview& preview) override;
    const sales::TextPreview& lastTextPreview() const { return lastTextPreview_; }
    // Records "ListaProd" and answers the next scripted product code (default: none chosen).
    QString listaProd() override;
    void chooseProduct(const QString& code) { products_.push_back(code); }
    // Records "Saidas:IMPORTACAO", keeps the lines and answers exitScreenResult (empty by
    // default: this program has no exit document screen yet).
    QString openSaidasImportacao(const QList<sales::ImportedLine>& lines) override;
    QString exitScreenResult;
    const QList<sales::ImportedLine>& importedLines() const { return importedLines_; }
    const QVariantMap& lastReportParams() const { return lastReportParams_; }
    // The rows of the last list shown, as texts.
    const QList<QStringList>& lastListRows() const { return lastListRows_; }

    // Script: the results of the next openings of a screen, by the screen's name.
    void answer(const QString& screen, bool result) { booleans_.push_back({screen, result}); }
    void typePassword(const QString& text) { texts_.push_back(text); }

    const QStringList& opened() const { return opened_; }
    bool scriptDone() const { return booleans_.empty() && texts_.empty(); }

private:
    bool next(const QString& screen);

    struct Answer {
        QString screen;
        bool result;
    };
    std::deque<Answer> booleans_;
    std::deque<QString> texts_;
    std::deque<std::pair<QString, QString>> screens_;
    QStringList opened_;
    std::deque<int> listChoices_;
    std::deque<QString> products_;
    QVariantMap lastReportParams_;
    QList<QStringList> lastListRows_;
    sales::TextPreview lastTextPreview_;
    QList<sales::ImportedLine> importedLines_;
};

} // namespace testing_support
