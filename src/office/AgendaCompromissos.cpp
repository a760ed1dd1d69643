/*
 * Finds, lists and edits reminders in the AgendaCompromissos table. forDay is the one query that
 * decides which reminders fall on a day. refresh uses it for grdDia, and fills grdLst and the
 * parallel listed_ with every record by date. Kinds are stored by code and shown by caption:
 * kindCaption turns codes into captions, and btnGravar turns the chosen caption back into its
 * code. sequencia_ tells a new record (0) from a chosen one, and btnNovo resets it after every
 * successful save or delete.
 */
#include "office/AgendaCompromissos.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Dates.h"

#include <QSqlRecord>

namespace office {

namespace {

// Turns a multi-line reminder into one line for a grid cell. CR LF pairs are replaced first, so
// each becomes a single space, and lone line feeds after that.
QString oneLine(const QString& text) {
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.trimmed();
}

} // namespace

const QList<AgendaCompromissos::Kind>& AgendaCompromissos::kinds() {
    static const QList<Kind> list{
        {"F", "Somente na data"},    {"M", "Todo mês, no dia da data"}, {"1", "Todo domingo"},
        {"2", "Toda segunda-feira"}, {"3", "Toda terça-feira"},         {"4", "Toda quarta-feira"},
        {"5", "Toda quinta-feira"},  {"6", "Toda sexta-feira"},         {"7", "Todo sábado"},
    };
    return list;
}

QStringList AgendaCompromissos::kindCaptions() {
    // Captions are read as UTF-8 because several carry accents.
    QStringList captions;
    for (const Kind& kind : kinds())
        captions << QString::fromUtf8(kind.caption);
    return captions;
}

QString AgendaCompromissos::kindCaption(const QString& tipo) {
    for (const Kind& kind : kinds())
        if (tipo == QLatin1String(kind.tipo)) return QString::fromUtf8(kind.caption);
    return tipo;
}

QList<AgendaCompromissos::Compromisso> AgendaCompromissos::forDay(store::Database& db, const QDate& day) {
    QList<Compromisso> found;
    if (!day.isValid()) return found;
    const QString date = store::DateToDb(day);
    // The date text ends in the two-digit day, e.g. "05" for the 5th, which is what SUBSTR(Data,
    // 7, 2) yields from a stored date.
    const QString dayOfMonth = date.right(2);
    // A monthly appointment for the 31st falls on the last day of a shorter month.
    const bool lastDay = day.day() == day.daysInMonth();
    // Qt counts Monday as 1 and Sunday as 7; the codes run from Sunday ("1") to Saturday ("7").
    const QString weekday = QString::number(day.dayOfWeek() % 7 + 1);
    // The three OR branches are the one-time, monthly and weekly kinds, and the repeating kinds
    // need Data <= date so they start on their own date. On the last day of a month the day test
    // becomes >=, so on 30 April a monthly reminder for the 31st matches too; two-digit days
    // compare correctly as text. For the weekday code, a Sunday (7) gives 7 % 7 + 1 = 1 and a
    // Saturday (6) gives 7.
    const auto rows =
        db.select(QStringLiteral("SELECT Sequencia, Data, Tipo, Lembrete FROM AgendaCompromissos "
                                 "WHERE (Tipo = ? AND Data = ?) "
                                 "OR (Tipo = ? AND Data <= ? AND SUBSTR(Data, 7, 2) %1 ?) "
                                 "OR (Tipo = ? AND Data <= ?) "
                                 "ORDER BY Sequencia")
                      .arg(lastDay ? QStringLiteral(">=") : QStringLiteral("=")),
                  {QStringLiteral("F"), date, QStringLiteral("M"), date, dayOfMonth, weekday, date});
    for (const QSqlRecord& row : rows)
        found << Compromisso{row.value(0).toLongLong(), row.value(1).toString(), row.value(2).toString(),
                             row.value(3).toString()};
    return found;
}

AgendaCompromissos::AgendaCompromissos(context::AppContext& ctx) : ctx_(ctx) {}

void AgendaCompromissos::load(const QDate& today) {
    txtDia = store::FormatDate(today);
    refresh();
    btnNovo();
}

void AgendaCompromissos::leaveTxtDia() {
    // Normalized before the check; on an invalid date the lists are left as they were and focus
    // returns to the box.
    txtDia = store::NormalizeDate(txtDia);
    if (!store::ParseDateText(txtDia).isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        focus = QStringLiteral("TxtDia");
        return;
    }
    refresh();
}

void AgendaCompromissos::btnNovo() {
    // The working date comes from the session, or today's date when the session has none.
    txtData = workingDate();
    cmbTipo = kindCaption(QStringLiteral("F"));
    txtLembrete.clear();
    sequencia_ = 0;
    focus = QStringLiteral("TxtData");
}

void AgendaCompromissos::leaveTxtData() {
    txtData = store::NormalizeDate(txtData);
}

void AgendaCompromissos::chooseGrdLst(int row) {
    if (row < 0 || row >= listed_.size()) return;
    context::guarded(ctx_, [&] {
        const auto entry = ctx_.db().selectOne(
            QStringLiteral("SELECT * FROM AgendaCompromissos WHERE Sequencia = ?"), {listed_.at(row)});
        if (!entry) {
            // Deleted by another workstation meanwhile.
            refresh();
            return;
        }
        sequencia_ = listed_.at(row);
        txtData = store::DateToDb(entry->value(QStringLiteral("Data")).toString());
        // An unknown stored code shows as the code itself, which btnGravar then refuses because it
        // matches no caption.
        cmbTipo = kindCaption(entry->value(QStringLiteral("Tipo")).toString());
        txtLembrete = entry->value(QStringLiteral("Lembrete")).toString();
        focus = QStringLiteral("TxtData");
    });
}

bool AgendaCompromissos::btnGravar() {
    leaveTxtData();
    if (!store::ParseDateText(txtData).isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        focus = QStringLiteral("TxtData");
        return false;
    }
    QString tipo;
    // The caption is mapped back to its code; a caption matching none of kinds() leaves tipo
    // empty.
    for (const Kind& kind : kinds())
        if (cmbTipo == QString::fromUtf8(kind.caption)) tipo = QString::fromLatin1(kind.tipo);
    if (tipo.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe quando o compromisso se repete!"));
        focus = QStringLiteral("CmbTipo");
        return false;
    }
    if (txtLembrete.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe o compromisso!"));
        focus = QStringLiteral("TxtLembrete");
        return false;
    }
    const QVariantList values{store::DateToDb(txtData), tipo, txtLembrete.trimmed()};
    if (!context::guarded(ctx_, [&] {
            auto& db = ctx_.db();
            const QString insert =
                QStringLiteral("INSERT INTO AgendaCompromissos (Data, Tipo, Lembrete) VALUES (?, ?, ?)");
            if (sequencia_ == 0) {
                // The new record's Sequencia is not kept, because btnNovo clears it right after a
                // successful save.
                db.exec(insert, values);
            } else {
                QVariantList params = values;
                params << sequencia_;
                // Deleted by another workstation meanwhile: what is on the screen is kept as new.
                if (db.exec(QStringLiteral("UPDATE AgendaCompromissos SET Data = ?, Tipo = ?, Lembrete = ? "
                                           "WHERE Sequencia = ?"),
                            params) == 0)
                    db.exec(insert, values);
            }
            refresh();
        }))
        return false;
    ctx_.prompter.info(QStringLiteral("Registro gravado com sucesso!"));
    btnNovo();
    return true;
}

void AgendaCompromissos::btnExcluir() {
    if (sequencia_ == 0) {
        ctx_.prompter.warning(QStringLiteral("Escolha na lista o registro a excluir!"));
        return;
    }
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir este registro?"), true))
        return;
    if (!context::guarded(ctx_, [&] {
            ctx_.db().exec(QStringLiteral("DELETE FROM AgendaCompromissos WHERE Sequencia = ?"),
                           {sequencia_});
            refresh();
        }))
        return;
    btnNovo();
}

void AgendaCompromissos::refresh() {
    // All three lists are cleared before the guarded block, so a failed query leaves them empty
    // rather than stale.
    grdDia.clear();
    grdLst.clear();
    listed_.clear();
    context::guarded(ctx_, [&] {
        auto& db = ctx_.db();
        // An invalid txtDia gives an empty grdDia, since forDay returns nothing for an invalid
        // date.
        for (const Compromisso& c : forDay(db, store::ParseDateText(txtDia)))
            grdDia << QStringList{kindCaption(c.tipo), oneLine(c.lembrete)};
        for (const QSqlRecord& row :
             db.select(QStringLiteral("SELECT Sequencia, Data, Tipo, Lembrete FROM AgendaCompromissos "
                                      "ORDER BY Data, Sequencia"))) {
            listed_ << row.value(0).toLongLong();
            grdLst << QStringList{store::DateToDb(row.value(1).toString()),
                                  kindCaption(row.value(2).toString()), oneLine(row.value(3).toString())};
        }
    });
}

QString AgendaCompromissos::workingDate() const {
    const QString date = ctx_.session.workingDate().trimmed();
    // A working date of only spaces counts as none.
    return date.isEmpty() ? store::TodayText() : date;
}

} // namespace office
