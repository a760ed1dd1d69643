/*
 * Describes the small registers and maps each screen name to the model that runs it. Most of them
 * are code-and-description tables built by described. Termo and CadTecnicos list their own fields.
 * TipoDoc starts from described and then switches its key and grid to Sequencia. create returns a
 * plain Cadastro for the names that only need a description, and a subclass for those with their
 * own behaviour. Every name in screens is matched in create.
 */
#include "catalogue/Registers.h"

#include "catalogue/CentroCustos.h"
#include "catalogue/Plano.h"
#include "catalogue/RazaoSocial.h"
#include "catalogue/SubGrupos.h"
#include "catalogue/Transportador.h"
#include "catalogue/Veiculos.h"
#include "context/AppContext.h"

#include <QHash>

namespace catalogue::Registers {

namespace {

using Kind = RegisterField::Kind;

// A register of a code and a description.
Register described(const QString& title, const QString& table, int keyWidth, int length,
                   const QString& gridCaption, const QString& message) {
    // One Descricao field of the given length. The code column is keyWidth + 3 wide, so a key of 3
    // gives the width of 6 that the hand-built registers use.
    Register r;
    r.title = title;
    r.table = table;
    r.keyWidth = keyWidth;
    r.fields = {
        {QStringLiteral("Descricao"), QStringLiteral("TxtDescricao"), QStringLiteral("Descrição:"), length}};
    r.gridHeaders = {QStringLiteral("Código"), gridCaption};
    r.gridWidths = {keyWidth + 3, 0};
    r.gridColumns = {QStringLiteral("Codigo"), QStringLiteral("Descricao")};
    r.required = QStringLiteral("Descricao");
    r.requiredMessage = message;
    return r;
}

// The grid caption shared by the registers whose second column is just the description.
const QString descricao = QStringLiteral("Descrição");

} // namespace

Register Grupos() {
    return described(QStringLiteral("Cadastro de Grupos de Produtos"), QStringLiteral("Grupos"), 3, 50,
                     descricao, QStringLiteral("Favor informar a descrição do grupo!"));
}

Register Unidades() {
    return described(QStringLiteral("Cadastro de Unidades"), QStringLiteral("Unidades"), 3, 3,
                     QStringLiteral("Unidade"), QStringLiteral("Favor informar a descrição da unidade!"));
}

Register Locais() {
    return described(QStringLiteral("Cadastro de Locais"), QStringLiteral("Locais"), 4, 35, descricao,
                     QStringLiteral("Favor informar a descrição do Local!"));
}

Register FormaPgto() {
    return described(QStringLiteral("Cadastro de Formas de Pagamento"), QStringLiteral("FormaPgto"), 3, 50,
                     descricao, QStringLiteral("Favor informar a descrição da forma de pagamento!"));
}

Register Segmentos() {
    return described(QStringLiteral("Cadastro de Segmentos de Negócio"), QStringLiteral("Segmentos"), 3, 25,
                     descricao, QStringLiteral("Favor informar a descrição do Segmento!"));
}

Register Divisoes() {
    return described(QStringLiteral("Cadastro de Divisões de Negócio"), QStringLiteral("Divisoes"), 3, 25,
                     descricao, QStringLiteral("Favor informar a descrição da Divisão!"));
}

Register Referencia(context::AppContext& ctx, int which) {
    const QString number = QString::number(which);
    // ctx.company may be null, and then the shop's name for the list is treated as empty.
    QString name = ctx.company ? ctx.company->text(QStringLiteral("NomeRef") + number).trimmed() : QString();
    // A shop that never named the list still gets a readable title.
    if (name.isEmpty()) name = QStringLiteral("Referências ") + number;
    return described(QStringLiteral("Cadastro de ") + name, QStringLiteral("Ref") + number, 3, 30, descricao,
                     QStringLiteral("Favor informar a descrição de ") + name);
}

Register Termo() {
    Register r;
    r.title = QStringLiteral("Cadastro de Termos de Garantia");
    r.table = QStringLiteral("TermoGarantia");
    // The term's text is a Memo of length 0, so the grid shows Nome instead of the text.
    r.fields = {{QStringLiteral("Nome"), QStringLiteral("TxtNome"), QStringLiteral("Nome:"), 50},
                {QStringLiteral("Descricao"), QStringLiteral("TxtDescricao"),
                 QStringLiteral("Termo de garantia:"), 0, Kind::Memo}};
    r.gridHeaders = {QStringLiteral("Código"), QStringLiteral("Nome")};
    r.gridWidths = {6, 0};
    r.gridColumns = {QStringLiteral("Codigo"), QStringLiteral("Nome")};
    r.required = QStringLiteral("Nome");
    r.requiredMessage = QStringLiteral("Favor informar a descrição do Termo!");
    return r;
}

Register CadTecnicos() {
    Register r;
    r.title = QStringLiteral("Cadastro de Técnicos");
    r.table = QStringLiteral("Tecnicos");
    r.keyWidth = 4;
    // The CPF column is edited through TxtInfoFiscais, captioned CPF/CNPJ, and nothing here checks
    // its digits.
    r.fields = {{QStringLiteral("Nome"), QStringLiteral("TxtNome"), QStringLiteral("Nome:"), 35},
                {QStringLiteral("Endereco"), QStringLiteral("TxtEndereco"), QStringLiteral("Endereço:"), 70},
                {QStringLiteral("CPF"), QStringLiteral("TxtInfoFiscais"), QStringLiteral("CPF/CNPJ:"), 15},
                {QStringLiteral("Fone"), QStringLiteral("TxtFone"), QStringLiteral("Fone:"), 50},
                {QStringLiteral("Email"), QStringLiteral("TxtEmail"), QStringLiteral("E-mail:"), 50}};
    r.gridHeaders = {QStringLiteral("Código"), QStringLiteral("Nome")};
    r.gridWidths = {6, 0};
    r.gridColumns = {QStringLiteral("Codigo"), QStringLiteral("Nome")};
    r.required = QStringLiteral("Nome");
    r.requiredMessage = QStringLiteral("Favor informar o nome do técnico!");
    return r;
}

Register TipoDoc() {
    // keyWidth 0 is passed because the key, headers, widths and columns that described sets are
    // all replaced just below.
    Register r = described(QStringLiteral("Cadastro de Tipos de Documentos"), QStringLiteral("TipoDoc"), 0,
                           20, descricao, QStringLiteral("Favor informar a descrição do tipo do documento!"));
    r.key = QStringLiteral("Sequencia");
    r.gridHeaders = {QStringLiteral("Seq"), descricao};
    r.gridWidths = {5, 0};
    r.gridColumns = {QStringLiteral("Sequencia"), QStringLiteral("Descricao")};
    // The only register in this file that sets adminDeletion.
    r.adminDeletion = true;
    return r;
}

const QStringList& screens() {
    // Built once, on the first call. A name added here also needs a case in create, or create
    // returns null for it.
    static const QStringList names = {
        QStringLiteral("Grupos"),        QStringLiteral("SubGrupos"),    QStringLiteral("Unidades"),
        QStringLiteral("Locais"),        QStringLiteral("FormaPgto"),    QStringLiteral("Segmentos"),
        QStringLiteral("Divisoes"),      QStringLiteral("Referencia1"),  QStringLiteral("Referencia2"),
        QStringLiteral("Plano"),         QStringLiteral("Termo"),        QStringLiteral("RazaoSocial"),
        QStringLiteral("Transportador"), QStringLiteral("Veiculos"),     QStringLiteral("CadTecnicos"),
        QStringLiteral("TipoDoc"),       QStringLiteral("CentroCustos"),
    };
    return names;
}

std::unique_ptr<Cadastro> create(context::AppContext& ctx, const QString& screen) {
    using Simple = Register (*)();
    // Only registers that need no context fit this table. Referencia needs ctx to read the shop's
    // list names, so it is matched by name below.
    static const QHash<QString, Simple> simple = {
        {QStringLiteral("Grupos"), &Grupos},       {QStringLiteral("Unidades"), &Unidades},
        {QStringLiteral("Locais"), &Locais},       {QStringLiteral("FormaPgto"), &FormaPgto},
        {QStringLiteral("Segmentos"), &Segmentos}, {QStringLiteral("Divisoes"), &Divisoes},
        {QStringLiteral("Termo"), &Termo},         {QStringLiteral("CadTecnicos"), &CadTecnicos},
        {QStringLiteral("TipoDoc"), &TipoDoc},
    };
    // QHash::value gives a null pointer for a missing key, so any other name falls through to the
    // explicit checks.
    if (const Simple make = simple.value(screen)) return std::make_unique<Cadastro>(ctx, make());
    if (screen == QLatin1String("Referencia1")) return std::make_unique<Cadastro>(ctx, Referencia(ctx, 1));
    if (screen == QLatin1String("Referencia2")) return std::make_unique<Cadastro>(ctx, Referencia(ctx, 2));
    if (screen == QLatin1String("SubGrupos")) return std::make_unique<SubGrupos>(ctx);
    if (screen == QLatin1String("Plano")) return std::make_unique<Plano>(ctx);
    if (screen == QLatin1String("RazaoSocial")) return std::make_unique<RazaoSocial>(ctx);
    if (screen == QLatin1String("Transportador")) return std::make_unique<Transportador>(ctx);
    if (screen == QLatin1String("Veiculos")) return std::make_unique<Veiculos>(ctx);
    if (screen == QLatin1String("CentroCustos")) return std::make_unique<CentroCustos>(ctx);
    // Callers must test for null: any name not matched above ends here.
    return nullptr;
}

} // namespace catalogue::Registers
