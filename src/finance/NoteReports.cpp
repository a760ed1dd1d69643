#include "finance/NoteReports.h"

#include "catalogue/ProductReports.h"
#include "context/CompanyRecord.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "output/DataExtenso.h"
#include "output/NoteAmountLines.h"
#include "output/ValorExtenso.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/UsrXRel.h"
#include "store/Lookups.h"
#include "store/Numbers.h"

#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSqlRecord>

#include <algorithm>

namespace finance {

namespace {

const QString noInstalments = QStringLiteral("Não há lançamentos para este cupom!");

// An instalment to print with its customer's row.
struct Instalment {
    Accounts::Row account;
    QSqlRecord customer;
};

QString column(const QSqlRecord& row, const char* name) {
    return row.value(QLatin1String(name)).toString().trimmed();
}

QString companyText(const reports::ReportInputs& in, const char* name) {
    return in.company ? in.company->text(QLatin1String(name)).trimmed() : QString();
}

// "12,13,14" as sequences: digits between the commas (blanks around them allowed), nothing
// else; nullopt for anything else.
std::optional<QList<qint64>> sequenceList(const QString& text) {
    QList<qint64> list;
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QString digits = item.trimmed();
        bool ok = false;
        const qint64 sequencia = digits.toLongLong(&ok);
        if (!store::AllDigits(digits) || !ok) return std::nullopt;
        list << sequencia;
    }
    return list;
}

// The receivables the caller names, each with its customer.
QList<Instalment> instalments(const reports::ReportInputs& in) {
    CashBook cash(in.db);
    Accounts accounts(in.db, cash);
    QList<Accounts::Row> rows;
    const QString sequencias = in.param(QStringLiteral("sequencias")).trimmed();
    const QString idMov = in.param(QStringLiteral("idmov")).trimmed();
    if (!sequencias.isEmpty()) {
        const auto list = sequenceList(sequencias);
        if (!list) throw reports::ReportRefused(QStringLiteral("Sequências inválidas: ") + sequencias);
        rows = accounts.bySequences(*list);
    } else if (!idMov.isEmpty()) {
        bool ok = false;
        const qint64 numero = idMov.toLongLong(&ok);
        if (!store::AllDigits(idMov) || !ok || numero == 0)
            throw reports::ReportRefused(QStringLiteral("Número do documento inválido: ") + idMov);
        rows = accounts.ofDocument(numero);
    }
    // A note is what a customer owes: payables of the same document are no instalments.
    rows.removeIf([](const Accounts::Row& r) { return r.tipo != QLatin1String("R"); });
    if (rows.isEmpty()) throw reports::ReportRefused(noInstalments);

    store::Lookups lookups(in.db);
    QHash<QString, QSqlRecord> customers;
    QList<Instalment> list;
    for (const Accounts::Row& row : rows) {
        if (!customers.contains(row.emissor)) {
            const auto customer = lookups.customerData(row.emissor);
            if (!customer)
                throw reports::ReportRefused(QStringLiteral("Erro: Cliente não cadastrado: ") + row.emissor);
            customers.insert(row.emissor, *customer);
        }
        list << Instalment{row, customers.value(row.emissor)};
    }
    return list;
}

// Where the note's fields go, in twips from the top-left corner of the form picture
// (resources/NotaPromissoria.png, drawn to this size: its boxes and rules are where the
// fields below print).
namespace note {
constexpr double width = 11250, height = 4350;
constexpr double pitch = 4500; // from one note to the next
constexpr double numeroX = 4700, vencimentoX = 6650, valorX = 8900, headerY = 300;
constexpr double dateWordsX = 1000, dateWordsY = 820;
constexpr double creditorX = 5300, creditorY = 1150;
constexpr double creditorCgcX = 1100, creditorCgcY = 1480;
constexpr double amountX = 400, amountTop = 1780, amountBox = 1000, amountStep = 320;
constexpr double debtorX = 1300, debtorY = 3140, debtorCgcX = 8700;
constexpr double addressX = 1300, addressY = 3500;
constexpr double placeX = 1700, placeY = 3820;
} // namespace note

void font(reports::UsrXRel& x, const char* args) {
    x.Col(0, QLatin1String(args));
}

void drawNote(reports::UsrXRel& x, const QImage& form, const reports::ReportInputs& in, const Instalment& i) {
    const Accounts::Row& a = i.account;
    const double left = x.currentX(), top = x.currentY();
    const auto at = [&](const QString& text, double dx, double dy) { x.Imprime(text, left + dx, top + dy); };
    x.Imagem2(form, note::width, note::height);

    font(x, "NFont:Arial TFont:12 Bold:True");
    at(a.numeroDoc, note::numeroX, note::headerY);
    at(a.vencimento, note::vencimentoX, note::headerY);
    // In figures as in words: reais and centavos.
    at(store::FormatNumber(a.valor, 2), note::valorX, note::headerY);

    font(x, "NFont:Arial TFont:10 Bold:True");
    at(output::DataExtenso(a.vencimento), note::dateWordsX, note::dateWordsY);
    at(companyText(in, "Nome"), note::creditorX, note::creditorY);
    at(companyText(in, "CGC"), note::creditorCgcX, note::creditorCgcY);
    at(column(i.customer, "Nome"), note::debtorX, note::debtorY);
    at(column(i.customer, "CGC"), note::debtorCgcX, note::debtorY);

    // The lines share the box, closer together when an amount needs more than three.
    font(x, "NFont:Courier#New TFont:12 Bold:True");
    const QStringList lines = output::NoteAmountLines(
        output::ValorExtenso(a.valor, QStringLiteral("Reais"), QStringLiteral("Real")));
    const double step = std::min(note::amountStep, note::amountBox / lines.size());
    double y = note::amountTop + (note::amountBox - step * lines.size()) / 2;
    for (const QString& line : lines) {
        at(line, note::amountX, y);
        y += step;
    }

    font(x, "NFont:Arial TFont:8 Bold:True");
    QString address = column(i.customer, "Endereco");
    if (const QString numero = column(i.customer, "Numero"); !numero.isEmpty())
        address += QStringLiteral(", ") + numero;
    if (const QString bairro = column(i.customer, "Bairro"); !bairro.isEmpty())
        address += QStringLiteral(" - ") + bairro;
    at(address, note::addressX, note::addressY);
    // Where and when the debtor signs: the debtor's city and the account's date of issue.
    QString place = column(i.customer, "Cidade");
    if (const QString uf = column(i.customer, "UF"); !uf.isEmpty())
        place += QStringLiteral(" (") + uf + QLatin1Char(')');
    at(place.isEmpty() ? a.emissao : place + QStringLiteral(", ") + a.emissao, note::placeX, note::placeY);
}

// "i/N" of an instalment: from the "i/N-" its number starts with when the instalment screen
// wrote it, else its place among those printed.
QString parcela(const Accounts::Row& a, qsizetype index, qsizetype count) {
    static const QRegularExpression written(QStringLiteral("^(\\d+/\\d+)-"));
    const QRegularExpressionMatch m = written.match(a.numeroDoc);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("%1/%2").arg(index + 1).arg(count);
}

// The booklet's layout: two slips of Tam 45 with a gap of 4 between them, seven lines of
// 350 twips; between two rows the cut line with a margin above and below it. Four rows fill
// a page.
namespace slip {
constexpr int tam = 45, gap = 4;
constexpr int lines = 7, lineHeight = 350;
constexpr int rowHeight = lines * lineHeight;
constexpr int cutMargin = 100, cutHeight = cutMargin + lineHeight + cutMargin;
} // namespace slip

// True when `height` twips more still fit on the page.
bool fits(reports::UsrXRel& x, int height) {
    x.Size(QStringLiteral("TamLin:%1").arg(height));
    const bool room = !x.TestaFimPag();
    x.Size(QStringLiteral("TamLin:%1").arg(slip::lineHeight));
    return room;
}

// Moves down `height` twips.
void advance(reports::UsrXRel& x, int height) {
    x.Size(QStringLiteral("TamLin:%1").arg(height));
    x.NovaLinha();
    x.Size(QStringLiteral("TamLin:%1").arg(slip::lineHeight));
}

// One line across a row of slips: the left slip's cell, then, when there is a right slip,
// `between` in the gap and the right slip's cell.
void slipLine(reports::UsrXRel& x, const QString& format, const QString& left, const QStringList* right,
              int n, const QString& between) {
    x.Col(0, QStringLiteral("Tam:%1 ").arg(slip::tam) + format);
    x.Col(1, QStringLiteral("Tam:%1 TFont:8 Bold:False Align:Cen TabVer:False TabHor:False CorTab:0")
                 .arg(slip::gap));
    x.Col(2, QStringLiteral("Tam:%1 ").arg(slip::tam) + format);
    x.Add(left);
    if (right) {
        x.Add(between);
        x.Add(n < 0 ? QString() : right->at(n));
    }
    x.NovaLinha();
}

} // namespace

int relNP(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const QList<Instalment> list = instalments(in);
    const QImage form(QStringLiteral(":/finance/NotaPromissoria.png"));
    x.Config(QStringLiteral("Saida:") + in.saida + QStringLiteral(" MargemEsq:300 MargemSup:150"));
    // A "line" is one note: TestaFimPag says whether the next note fits under this one.
    x.Size(QStringLiteral("TamPag:14000 TamLin:%1").arg(note::pitch));
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0) {
            x.NovaLinha();
            if (x.TestaFimPag()) x.NovaPagina();
        }
        drawNote(x, form, in, list[i]);
    }
    return x.FINALIZA();
}

int relCarne(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const QList<Instalment> list = instalments(in);
    const int casas2 = catalogue::companyCasas2(in.company);
    const QString payee = companyText(in, "Nome");
    // The texts of slip `i`'s lines, from the top.
    const auto texts = [&](qsizetype i) {
        const Accounts::Row& a = list[i].account;
        return QStringList{
            payee,
            QStringLiteral(" Cliente: ") + a.emissor + QStringLiteral(" - ") +
                column(list[i].customer, "Nome"),
            QStringLiteral(" Documento: ") + a.numeroDoc + QStringLiteral("     Parcela: ") +
                parcela(a, i, list.size()),
            QStringLiteral(" Vencimento: ") + a.vencimento + QStringLiteral("     Valor: ") +
                store::FormatNumber(a.valor, casas2),
            QStringLiteral(" Pago em: ____/____/________"),
            QStringLiteral(" Valor pago: ____________________"),
            QStringLiteral(" Assinatura: ______________________________"),
        };
    };

    reports::startDocument(x, in);
    x.Size(QStringLiteral("TamLin:%1").arg(slip::lineHeight));
    for (qsizetype i = 0; i < list.size(); i += 2) {
        if (i > 0 && !fits(x, slip::cutHeight + slip::rowHeight)) {
            x.NovaPagina();
        } else if (i > 0) {
            // The cut between this row and the one above, in the middle of the gap.
            advance(x, slip::cutMargin);
            x.Col(0, QStringLiteral("Tam:%1 TFont:8 Bold:False Align:Cen TabVer:False TabHor:False CorTab:0")
                         .arg(2 * slip::tam + slip::gap));
            x.Add(QStringLiteral("- ").repeated(200));
            x.NovaLinha();
            advance(x, slip::cutMargin);
        }
        const QStringList left = texts(i);
        const std::optional<QStringList> right =
            i + 1 < list.size() ? std::optional(texts(i + 1)) : std::nullopt;
        const QStringList* second = right ? &*right : nullptr;
        // The slips' top edges: the rule under a line of no height.
        x.Size(QStringLiteral("TamLin:0"));
        slipLine(x, QStringLiteral("TabVer:False TabHor:True"), QString(), second, -1, QString());
        x.Size(QStringLiteral("TamLin:%1").arg(slip::lineHeight));
        for (int n = 0; n < slip::lines; ++n) {
            const bool title = n == 0, last = n == slip::lines - 1;
            const QString format =
                QStringLiteral("TFont:%1 Bold:%2 Align:%3 TabVer:True TabHor:%4 CorTab:0")
                    .arg(title ? QStringLiteral("9") : QStringLiteral("8"),
                         title || n == 3 ? QStringLiteral("True") : QStringLiteral("False"),
                         title ? QStringLiteral("Cen") : QStringLiteral("Esq"),
                         title || last ? QStringLiteral("True") : QStringLiteral("False"));
            slipLine(x, format, left[n], second, n, QStringLiteral("|"));
        }
    }
    return x.FINALIZA();
}

} // namespace finance
