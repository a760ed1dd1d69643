/*
 * Keeps the 26 desktop icons in member order, each with its caption, command, position and
 * availability, and maps their positions to and from the 8-byte records of Icones.ini. The
 * constructor places every icon at its default cell. load then reads the settings and either the
 * file or the defaults. From then on the view drives select, open and moveIcon, and save writes
 * icons 0 to 24 back. The lblBloquear, lblLiberar, lblRedefinir and clickChkIcones handlers only
 * store settings and flags; new positions take effect through loadPositions at the next start.
 */
#include "shell/IconDesktop.h"

#include "context/AppContext.h"
#include "context/PrivateFile.h"
#include "context/Prompter.h"
#include "shell/Estoque.h"
#include "store/Log.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace shell {

namespace {

// Captions are decoded with fromUtf8 and commands with fromLatin1, so commands must stay plain
// ASCII to compare equal to the main window's names.
struct Entry {
    const char* caption; // UTF-8
    const char* command;
};

// Entry order is the icon number and the record order in Icones.ini. The array size is iconCount,
// so an extra entry fails to compile.
const std::array<Entry, IconDesktop::iconCount> entries = {{
    {"Cadastro da empresa", "MenuCadEmp"},
    {"Cadastro de vendedores", "MenuCadUsu"},
    {"Cadastro de clientes", "MenuCadCli"},
    {"Cadastro de fornecedores", "MenuCadFor"},
    {"Cadastro de produtos", "BtnProdutos"},
    {"Entradas no estoque/compras", "MenuCadEntEst"},
    {"Saídas do estoque/vendas", "MenuSaiEst"},
    {"Vendas no balcão", "BtnBalcao"},
    {"Fluxo de caixa", "BtnCaixa"},
    {"Orçamento Requisição", "BtnOrcamento"},
    {"Contas a pagar/receber", "BtnCPR"},
    {"Pedidos de compra", "MenuPedCompra"},
    {"Controle de Cheques", "MenuCheques"},
    {"Agenda telefônica", "MenuAgenda"},
    {"Calculadora", "MenuCalc"},
    {"Frente de Caixa", "MenuFrenteCaixa"},
    {"Situação do cliente", "MenuSitCli"},
    {"Módulo CONFIA", "MenuConfia"},
    {"Preços de Custo", "MenuPreCus"},
    {"Kardex", "MenuKardexVideo"},
    {"Localizar Produtos", "MenuTabPre"},
    {"Consignação", "MenuConsignacao"},
    {"Rel. contas a pagar/receber", "MenuContasPagRec"},
    {"Configurações Gerais", "MenuConfGerais"},
    {"Agenda de compromissos", "MenuAgendaCompromissos"},
    {"Ordem de Serviço", "MenuOrdemServico"},
}};

constexpr int maxCoordinate = 32767; // a 16-bit field of the file
// 100 + 5 pixels: 1500 + 75 = 1575 twips between the left edges of neighbouring columns.
constexpr int cellWidth = IconDesktop::captionWidth + 5 * IconDesktop::twipsPerPixel;
constexpr int captionGap = 4 * IconDesktop::twipsPerPixel;

// Written by this program or by a Windows workstation, a record keeps the caption right by its
// icon, since the two only ever move together; random bytes or a zero-filled record do not.
bool plausible(const IconDesktop::Position& p) {
    // An all-zero record is what a zero-filled or blank file gives, so it counts as no record.
    if (p == IconDesktop::Position{}) return false;
    return p.iconLeft >= 0 && p.iconTop >= 0 &&
           std::abs(p.captionLeft - p.iconLeft) <= IconDesktop::captionWidth &&
           std::abs(p.captionTop - p.iconTop) <= IconDesktop::cellHeight;
}

} // namespace

IconDesktop::IconDesktop(context::AppContext& ctx) : ctx_(ctx) {
    for (int i = 0; i < iconCount; ++i)
        icons.append({caption(i), command(i), defaultPosition(i)});
}

QString IconDesktop::caption(int index) {
    if (index < 0 || index >= iconCount) return {};
    return QString::fromUtf8(entries[std::size_t(index)].caption);
}

QString IconDesktop::command(int index) {
    if (index < 0 || index >= iconCount) return {};
    return QString::fromLatin1(entries[std::size_t(index)].command);
}

// Example for index 7: column 1, row 1, cellLeft = 150 + 1575 = 1725, iconTop = 150 + 1200 = 1350,
// icon left = 1725 + (1500 - 480) / 2 = 2235, caption top = 1350 + 480 + 60 = 1890; plausible
// accepts it since the offsets are 510 and 540.
IconDesktop::Position IconDesktop::defaultPosition(int index) {
    // Columns of six, top to bottom, left to right, each caption centred under its icon.
    const int cellLeft = margin + (index / rowsPerColumn) * cellWidth;
    const int iconTop = margin + (index % rowsPerColumn) * cellHeight;
    return {cellLeft + (captionWidth - iconSize) / 2, iconTop, cellLeft, iconTop + iconSize + captionGap};
}

QString IconDesktop::filePath() const {
    return ctx_.workstation.file(QStringLiteral("Icones.ini"));
}

void IconDesktop::load() {
    loadSettings();
    loadPositions();
}

void IconDesktop::loadSettings() {
    context::SettingsStore& settings = ctx_.settings;
    if (settings.GetSetting(QStringLiteral("MostrarIcones")).isEmpty())
        settings.SaveSetting(QStringLiteral("MostrarIcones"), QStringLiteral("1"));
    chkIcones = settings.GetSetting(QStringLiteral("MostrarIcones")) == QLatin1String("1");
    bloquearIcones = settings.GetSetting(QStringLiteral("BloquearIcones")) == QLatin1String("1");
}

void IconDesktop::loadPositions() {
    context::SettingsStore& settings = ctx_.settings;
    // When the file cannot be opened, positions stay as they are, which are the constructor's
    // defaults on the first load.
    if (settings.GetSetting(QStringLiteral("RedefinePosIcones")) != QLatin1String("1")) {
        QFile file(filePath());
        if (file.open(QIODevice::ReadOnly)) {
            // At most storedCount records are read. readPositions always returns iconCount
            // entries, so read.at(i) is in range even for a short or empty file.
            const QList<Position> read = readPositions(file.read(storedCount * recordSize));
            for (int i = 0; i < iconCount; ++i)
                icons[i].position = read.at(i);
        }
    } else {
        for (int i = 0; i < iconCount; ++i)
            icons[i].position = defaultPosition(i);
    }
    // Written on both paths, so a reset asked for by lblRedefinir applies to one start only.
    settings.SaveSetting(QStringLiteral("RedefinePosIcones"), QStringLiteral("0"));
}

QList<IconDesktop::Position> IconDesktop::readPositions(const QByteArray& bytes) {
    QList<Position> out;
    for (int i = 0; i < iconCount; ++i) {
        Position p = defaultPosition(i);
        // A record is used only when all eight of its bytes are present; icon 25 never passes i <
        // storedCount and so always gets its default.
        if (i < storedCount && qsizetype(i + 1) * recordSize <= bytes.size()) {
            const char* r = bytes.constData() + i * recordSize;
            const Position stored{qFromLittleEndian<qint16>(r), qFromLittleEndian<qint16>(r + 2),
                                  qFromLittleEndian<qint16>(r + 4), qFromLittleEndian<qint16>(r + 6)};
            // An implausible record falls back to the default for that icon alone, not for the
            // whole file.
            if (plausible(stored)) p = stored;
        }
        out.append(p);
    }
    return out;
}

QByteArray IconDesktop::fileBytes() const {
    QByteArray bytes(storedCount * recordSize, '\0');
    char* w = bytes.data();
    const auto put = [&w](int value) {
        // Clamping before the cast keeps out-of-range values at the nearest limit instead of
        // wrapping; for example, 40000 is written as 32767.
        qToLittleEndian<qint16>(qint16(std::clamp(value, -32768, maxCoordinate)), w);
        w += 2;
    };
    for (int i = 0; i < storedCount; ++i) {
        const Position& p = icons.at(i).position;
        put(p.iconLeft);
        put(p.iconTop);
        put(p.captionLeft);
        put(p.captionTop);
    }
    return bytes;
}

bool IconDesktop::save(QString* error) {
    QString reason;
    // PrivateFile::write fills reason when it fails, so the log and the caller get the same text.
    if (context::PrivateFile::write(filePath(), fileBytes(), &reason)) return true;
    store::Log::write(QStringLiteral("Posições dos ícones"), reason);
    if (error) *error = reason;
    return false;
}

void IconDesktop::followCommands(const Estoque& estoque) {
    // Sets each icon's available flag from estoque for that icon's command. Positions and
    // selection are untouched.
    for (Icon& icon : icons)
        icon.available = estoque.available(icon.command);
}

void IconDesktop::select(int index) {
    // Any out-of-range index clears the selection instead of keeping the previous one.
    selected = index >= 0 && index < iconCount ? index : -1;
}

QString IconDesktop::open(int index) {
    select(index);
    // An out-of-range index gives an empty command and leaves nothing selected, so the caller has
    // nothing to run.
    return selected < 0 ? QString() : icons.at(selected).command;
}

bool IconDesktop::moveIcon(int index, int iconLeft, int iconTop) {
    if (bloquearIcones || index < 0 || index >= iconCount) return false;
    Position& p = icons[index].position;
    // Icon and caption move by the same amount, kept where both fit the file and the desk.
    const auto shift = [](int wanted, int a, int b) {
        const int low = -std::min(a, b);
        return std::clamp(wanted, low, std::max(low, maxCoordinate - std::max(a, b)));
    };
    // Example: iconLeft 100, captionLeft 40, target -200: wanted -300, low -40, so dx = -40 and
    // the icon lands at 60 with the caption at 0.
    const int dx = shift(iconLeft - p.iconLeft, p.iconLeft, p.captionLeft);
    const int dy = shift(iconTop - p.iconTop, p.iconTop, p.captionTop);
    p.iconLeft += dx;
    p.captionLeft += dx;
    p.iconTop += dy;
    p.captionTop += dy;
    return true;
}

void IconDesktop::lblBloquear() {
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja bloquear a movimentação dos ícones?"),
                                true))
        return;
    ctx_.settings.SaveSetting(QStringLiteral("BloquearIcones"), QStringLiteral("1"));
    bloquearIcones = true;
}

void IconDesktop::lblLiberar() {
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja liberar a movimentação dos ícones?"),
                                true))
        return;
    ctx_.settings.SaveSetting(QStringLiteral("BloquearIcones"), QStringLiteral("0"));
    bloquearIcones = false;
}

void IconDesktop::lblRedefinir() {
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja redefinir a posição dos ícones\n"
                                               "para as posições padrões?"),
                                true))
        return;
    // Only the flag is stored; current positions are unchanged until loadPositions sees it at the
    // next load.
    ctx_.settings.SaveSetting(QStringLiteral("RedefinePosIcones"), QStringLiteral("1"));
    ctx_.prompter.info(
        QStringLiteral("As posições dos ícones serão redefinidas na próxima vez que você acessar o Tolv!"));
}

void IconDesktop::clickChkIcones() {
    // Stores chkIcones as the view already set it; this handler does not change the flag.
    ctx_.settings.SaveSetting(QStringLiteral("MostrarIcones"),
                              chkIcones ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace shell
