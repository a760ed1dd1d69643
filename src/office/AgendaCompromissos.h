#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace store {
class Database;
}

namespace office {

// The appointments: reminders for one date, for the same day of every month, or for one
// weekday of every week. The top of the screen lists the appointments of one day (today
// when it opens, which is what the main window shows at start); below, every appointment
// can be added, changed and deleted.
class AgendaCompromissos {
public:
    static inline const QString caption = QStringLiteral("Agenda de compromissos");

    // One row of AgendaCompromissos.
    struct Compromisso {
        qint64 sequencia = 0;
        QString data; // yyyymmdd
        QString tipo; // "F", "M" or "1".."7"
        QString lembrete;
        bool operator==(const Compromisso&) const = default;
    };

    // The kinds an appointment can be, in the order the list offers them: code and caption.
    struct Kind {
        const char* tipo;
        const char* caption;
    };
    static const QList<Kind>& kinds();
    static QStringList kindCaptions();
    // The caption of a Tipo code; the code itself when unknown.
    static QString kindCaption(const QString& tipo);

    // The appointments that fall on `day`: "F" on their date; "M" on the day of the month of
    // their date (in a shorter month, on its last day); "1".."7" on that weekday, Sunday to
    // Saturday. Those that repeat do so from their date on. In the order they were added.
    static QList<Compromisso> forDay(store::Database& db, const QDate& day);

    explicit AgendaCompromissos(context::AppContext& ctx);

    QString txtDia;            // dd/mm/yyyy: the day whose appointments grdDia lists
    QList<QStringList> grdDia; // Tipo caption, Lembrete
    QString txtData;           // dd/mm/yyyy
    QString cmbTipo;           // a caption of kinds()
    QString txtLembrete;
    QList<QStringList> grdLst; // Data (dd/mm/yyyy), Tipo caption, Lembrete; by date
    QString focus;             // control to focus after an event ("TxtData"), empty: leave it

    // The appointment on the screen: its Sequencia, 0 for a new one.
    qint64 sequencia() const { return sequencia_; }

    // Today's appointments on top, the whole list below, and a new appointment.
    void load(const QDate& today = QDate::currentDate());
    void leaveTxtDia(); // lists that day's appointments
    void btnNovo();     // a new appointment, on the working date, for that date only
    void leaveTxtData();
    void chooseGrdLst(int row);
    // Adds the new appointment or stores the changes of the chosen one; false when refused.
    bool btnGravar();
    void btnExcluir();

private:
    void refresh();
    QString workingDate() const;

    context::AppContext& ctx_;
    qint64 sequencia_ = 0;
    QList<qint64> listed_; // Sequencia of each grdLst row
};

} // namespace office
