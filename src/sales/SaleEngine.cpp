/*
 * Runs one sale at a time over the open document number numero_: start or resume opens it and
 * remembers the number under the recovery key, include, writeFree and the discount methods write
 * lines through the writer and mirror them in lines_ and total_, and closeCash or closeOnTerms
 * closes it, or cancelEmpty drops it. total_ holds the sum in the smallest money unit, scale_
 * being 10 to the casas2, updated step by step in append or recounted with scaledTotal, so both
 * ways give the same integer. Calls wrapped in context::guarded yield nothing when they fail;
 * refusals are shown through the prompter. interrupted finds a sale a previous run left open.
 */
#include "sales/SaleEngine.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/CashBook.h"
#include "sales/SaleInstalments.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>
#include <algorithm>

namespace sales {

namespace {

// Shown as the name when a customer code has no row in Clientes; DINHEIRO is the payment form that
// gives the change back.
const QString naoCadastrado = QStringLiteral("NÃO CADASTRADO");
const QString dinheiro = QStringLiteral("DINHEIRO");
const QString zeroValue = QStringLiteral("Não pode fechar com valor zero!");

// The column order must match the reading order of productFrom; callers append the WHERE
// condition.
const QString productColumns =
    QStringLiteral("SELECT Codigo, CodBarra, Descricao, Unidade, Referencia, Imagem, PS, CFOP, NCM, Pc, Pv, Pv2, "
                   "Pv3, Pv4, AliqICMS, AliqISS, QuantInicial, Quant, Estoque FROM Produtos WHERE ");

// Columns are read by position: the loop takes one column per element of p.pv, so its size must
// match the Pv to Pv4 columns for the later fields to line up.
SaleProduct productFrom(const QSqlRecord& r) {
    SaleProduct p;
    int i = 0;
    p.codigo = r.value(i++).toString();
    p.codBarra = r.value(i++).toString();
    p.descricao = r.value(i++).toString();
    p.unidade = r.value(i++).toString();
    p.referencia = r.value(i++).toString();
    p.imagem = r.value(i++).toString();
    p.ps = r.value(i++).toString();
    p.cfop = r.value(i++).toString();
    p.ncm = r.value(i++).toString();
    p.pc = r.value(i++).toDouble();
    for (double& pv : p.pv)
        pv = r.value(i++).toDouble();
    p.aliqICMS = r.value(i++).toDouble();
    p.aliqISS = r.value(i++).toDouble();
    p.quantInicial = r.value(i++).toDouble();
    p.quant = r.value(i++).toDouble();
    p.estoque = r.value(i++).toInt();
    return p;
}

// The shared question that lets the operator sell anyway, leaving the stock negative.
QString outOfStock(const QString& first) {
    return first + QStringLiteral("\nDeseja efetuar a venda assim mesmo?\nNeste caso, o estoque ficará negativo...");
}

} // namespace

SaleEngine::SaleEngine(context::AppContext& ctx) : SaleEngine(ctx, Options()) {}

SaleEngine::SaleEngine(context::AppContext& ctx, Options options)
    : ctx_(ctx), options_(std::move(options)), writer_(ctx.db(), options_.clock) {
    // Quantity decimals are clamped to 0..6 (2 with no company); scale_ is built by integer
    // multiplication, so casas2 2 gives 100 and 0 gives 1.
    casas_ = ctx_.company ? std::clamp(ctx_.company->integer(QStringLiteral("Casas")), 0, 6) : 2;
    casas2_ = std::clamp(catalogue::companyCasas2(ctx_.company.get()), 0, 6);
    scale_ = 1;
    for (int i = 0; i < casas2_; ++i)
        scale_ *= 10;
    // The seller starts as the session's user; setSeller and setCustomer can replace it.
    vendedor_ = ctx_.session.userCode();
    vendedorNome_ = ctx_.session.userName();
}

QDate SaleEngine::workingDate() const {
    // The session's working date, or today when none is set, parsed from its text.
    return store::ParseDateText(ctx_.session.workingDateOrToday());
}

QString SaleEngine::workingDateText() const {
    return store::FormatDate(workingDate());
}

void SaleEngine::remember(qint64 numero) {
    // Without a recovery key nothing is stored; a number of 0 clears the entry.
    if (options_.recoveryKey.isEmpty()) return;
    ctx_.settings.SaveSetting(options_.recoveryKey, numero ? QString::number(numero) : QString());
}

qint64 SaleEngine::start() {
    return start(stock::DocumentHeader{});
}

// Blank header fields take the engine's document type, document, seller and working date. The
// writer opens the document before the per-sale state is reset and the number remembered.
qint64 SaleEngine::start(stock::DocumentHeader header) {
    if (header.tipoMov.isEmpty()) header.tipoMov = options_.tipoMov;
    if (header.documento.isEmpty()) header.documento = options_.documento;
    if (header.vendedor.isEmpty()) header.vendedor = vendedor_;
    if (!header.dataEmissao.isValid()) header.dataEmissao = workingDate();
    numero_ = writer_.open(header);
    cupom_ = 0;
    lines_.clear();
    total_ = 0;
    cliente_ = header.cliente;
    limite_ = 0;
    limiteLiberado_ = false;
    remember(numero_);
    return numero_;
}

// The limit release is dropped and the lines and total reread; cupom_ takes the header's Ordem, 0
// when there is no header row.
void SaleEngine::resume(qint64 numero) {
    numero_ = numero;
    const auto header =
        ctx_.db().selectOne(QStringLiteral("SELECT Ordem, Cliente FROM IdMovimento WHERE Numero = ?"), {numero});
    cupom_ = header ? header->value(0).toInt() : 0;
    limiteLiberado_ = false;
    reload();
    cliente_ = header ? header->value(1).toString() : QString();
    // A header without customer falls back to the largest Cliente on the document's lines, leaving
    // out rows of Conta 777 as everywhere else here.
    if (cliente_.isEmpty()) {
        const QVariant onLines = ctx_.db().scalar(
            QStringLiteral("SELECT MAX(Cliente) FROM Movimentos WHERE Numero = ? AND Conta <> '777'"), {numero});
        cliente_ = onLines.toString();
    }
    limite_ = cliente_.isEmpty()
                  ? 0
                  : ctx_.db().scalar(QStringLiteral("SELECT Limite FROM Clientes WHERE Codigo = ?"), {cliente_}).toDouble();
    remember(numero_);
}

// Lines are reread in Sequencia order, without Conta 777 rows, and total_ is recounted through
// scaledTotal so it equals the sum append builds.
void SaleEngine::reload() {
    lines_.clear();
    for (const QSqlRecord& r : ctx_.db().select(
             QStringLiteral("SELECT Sequencia, CodProd, Quant, Unidade, Descricao, Ref1, PreUnit, PreTot, Sinal "
                            "FROM Movimentos WHERE Numero = ? AND Conta <> '777' ORDER BY Sequencia"),
             {numero_})) {
        SaleLine l;
        int i = 0;
        l.sequencia = r.value(i++).toLongLong();
        l.codProd = r.value(i++).toString();
        l.quant = r.value(i++).toDouble();
        l.unidade = r.value(i++).toString();
        l.descricao = r.value(i++).toString();
        l.referencia = r.value(i++).toString();
        l.preUnit = r.value(i++).toDouble();
        l.preTot = r.value(i++).toDouble();
        l.sinal = r.value(i++).toString();
        lines_ << l;
    }
    total_ = scaledTotal(lines_, scale_);
}

std::optional<int> SaleEngine::cupom() {
    // The order number is taken once per sale and then served from cupom_; a refusal shows the
    // writer's message and leaves cupom_ at 0.
    if (cupom_) return cupom_;
    const auto ordem = context::guarded(ctx_, [&] { return writer_.takeOrder(numero_); });
    if (!ordem) return std::nullopt;
    if (!*ordem) {
        ctx_.prompter.warning(ordem->message);
        return std::nullopt;
    }
    cupom_ = **ordem;
    return cupom_;
}

std::optional<SaleEngine::OpenSale> SaleEngine::interrupted() {
    // Only a recovery key holding digits names a candidate sale.
    if (options_.recoveryKey.isEmpty()) return std::nullopt;
    const QString remembered = ctx_.settings.GetSetting(options_.recoveryKey).trimmed();
    if (!store::AllDigits(remembered)) return std::nullopt;
    const qint64 numero = remembered.toLongLong();
    const auto header = ctx_.db().selectOne(
        QStringLiteral("SELECT TipoVenda, DataSaida FROM IdMovimento WHERE Numero = ? AND TipoMov = ?"),
        {numero, options_.tipoMov});
    // The sale counts as open when its header of this document type still has TipoVenda
    // "CANCELADO" and a blank DataSaida; otherwise the number is forgotten.
    const bool open = header && header->value(0).toString() == QLatin1String("CANCELADO") &&
                      header->value(1).toString().trimmed().isEmpty();
    if (!open) {
        remember(0);
        return std::nullopt;
    }
    QList<SaleLine> saved;
    for (const QSqlRecord& r : ctx_.db().select(QStringLiteral("SELECT PreTot, Sinal FROM Movimentos WHERE Numero = ? "
                                                               "AND Conta <> '777' ORDER BY Sequencia"),
                                                {numero})) {
        SaleLine l;
        l.preTot = r.value(0).toDouble();
        l.sinal = r.value(1).toString();
        saved << l;
    }
    // A sale left with no lines gets the writer's abandon stamp and is forgotten; one with lines
    // is offered with its line count and total, 1234 at scale 100 giving 12.34.
    if (saved.isEmpty()) {
        // Nothing was sold on it: it only needs the stamp a sale left empty gets.
        writer_.abandon(numero);
        remember(0);
        return std::nullopt;
    }
    return OpenSale{numero, int(saved.size()), double(scaledTotal(saved, scale_)) / double(scale_)};
}

void SaleEngine::cancelInterrupted(qint64 numero) {
    // The writer cancels the whole document with the quantity decimals, and the number is
    // forgotten.
    writer_.cancelDocument(numero, casas_);
    remember(0);
}

void SaleEngine::setSeller(const QString& code, const QString& name) {
    vendedor_ = code;
    vendedorNome_ = name;
}

QString SaleEngine::customerName(const QString& code) {
    const QVariant name = ctx_.db().scalar(QStringLiteral("SELECT Nome FROM Clientes WHERE Codigo = ?"), {code});
    // A missing row gives an invalid QVariant, and then the not-registered name.
    return name.isValid() ? name.toString() : naoCadastrado;
}

void SaleEngine::setCustomer(const QString& code, bool sellerFromCustomer) {
    cliente_ = code;
    // Any change of customer drops the limit and its release; the new limit and seller come from
    // Clientes.
    limite_ = 0;
    limiteLiberado_ = false;
    if (!code.isEmpty()) {
        if (const auto row = ctx_.db().selectOne(
                QStringLiteral("SELECT Limite, Vendedor FROM Clientes WHERE Codigo = ?"), {code})) {
            limite_ = row->value(0).toDouble();
            const QString seller = row->value(1).toString().trimmed();
            // The customer's seller replaces the current one only when asked and when the customer
            // has one.
            if (sellerFromCustomer && !seller.isEmpty()) {
                const QVariant name =
                    ctx_.db().scalar(QStringLiteral("SELECT Nome FROM Vendedores WHERE Codigo = ?"), {seller});
                setSeller(seller, name.toString());
            }
        }
    }
    // With a sale open, every Movimentos row of the document is updated with the customer and
    // seller.
    if (numero_)
        ctx_.db().exec(QStringLiteral("UPDATE Movimentos SET Cliente = ?, Vendedor = ? WHERE Numero = ?"),
                       {cliente_, vendedor_, numero_});
}

SaleEngine::ChosenCustomer SaleEngine::chooseCustomer(const QString& typed,
                                                     const std::function<bool(const QString&)>& overdueCheck) {
    ChosenCustomer chosen;
    chosen.code = typed.trimmed();
    // With CodCliNum 1 the typed code is formatted to 6 characters before any lookup.
    if (!chosen.code.isEmpty() && ctx_.company && ctx_.company->integer(QStringLiteral("CodCliNum")) == 1)
        chosen.code = store::FormatCode(chosen.code, 6);
    const auto noCustomer = [this] { context::guarded(ctx_, [this] { setCustomer(QString(), false); }); };
    // A blank code clears the customer and is reported as chosen with no code.
    if (chosen.code.isEmpty()) {
        noCustomer();
        return chosen;
    }
    const auto name = context::guarded(ctx_, [&] { return customerName(chosen.code); });
    // A failed read sets failed and leaves the current customer as it was.
    if (!name) {
        chosen.failed = true;
        return chosen;
    }
    chosen.name = *name;
    // A customer the overdue check rejects is not set: the sale's customer is cleared and accepted
    // is false.
    if (overdueCheck && !overdueCheck(chosen.code)) {
        noCustomer();
        chosen.accepted = false;
        return chosen;
    }
    // A code not in Clientes is still set, with the not-registered name; the seller follows the
    // customer when VendedorCliente is "1".
    const bool sellerFromCustomer =
        ctx_.settings.GetSetting(QStringLiteral("VendedorCliente")).trimmed() == QLatin1String("1");
    context::guarded(ctx_, [&] { setCustomer(chosen.code, sellerFromCustomer); });
    return chosen;
}

std::optional<SaleProduct> SaleEngine::product(const QString& code, bool barcode) {
    // A blank code returns nothing without querying; barcode selects the CodBarra column instead
    // of Codigo.
    if (code.trimmed().isEmpty()) return std::nullopt;
    const auto row = ctx_.db().selectOne(
        productColumns + (barcode ? QStringLiteral("CodBarra = ?") : QStringLiteral("Codigo = ?")), {code});
    if (!row) return std::nullopt;
    return productFrom(*row);
}

bool SaleEngine::limitAllows(double amount) {
    // Passes with no limit (zero or below), once released, or while total plus amount stays
    // strictly under the limit: limit 100, total 80 and amount 20 reach 100 and need an
    // administrator. Once granted, the release lasts until the customer changes or a new sale
    // starts.
    if (limite_ <= 0 || limiteLiberado_ || total() + amount < limite_) return true;
    ctx_.prompter.warning(QStringLiteral(
        "Limite do cliente foi excedido!\nLiberação permitida somente com senha de administrador!"));
    if (!ctx_.navigator.permissao()) return false;
    limiteLiberado_ = true;
    return true;
}

stock::MovementLine SaleEngine::baseLine() const {
    // The fields every line of this sale shares, Conta 999 and SitConta "A" among them; callers
    // fill the product's fields.
    stock::MovementLine l;
    l.numero = numero_;
    l.natMov = QStringLiteral("S");
    l.sinal = QStringLiteral("+");
    l.tipoMov = options_.tipoMov;
    l.dataMov = workingDate();
    l.conta = 999;
    l.sitConta = QStringLiteral("A");
    l.vendedor = vendedor_;
    l.cliente = cliente_;
    l.documento = options_.documento;
    return l;
}

void SaleEngine::append(const SaleLine& line) {
    lines_ << line;
    // Adding at the end is the same step the whole sum would take last.
    const double step = line.preTot * double(scale_);
    // Rounding after the one step matches the last iteration of scaledTotal, so the running total
    // stays equal to a full recount.
    total_ = store::RoundToInteger(double(total_) + (line.adds() ? step : -step));
}

// The sum is rounded after every line: 1.1 × 100 is 110.00000000000001 in floating point and is
// kept as 110, so no error builds up over many lines.
qint64 SaleEngine::scaledTotal(const QList<SaleLine>& lines, qint64 scale) {
    qint64 a = 0;
    for (const SaleLine& l : lines) {
        const double step = l.preTot * double(scale);
        a = store::RoundToInteger(double(a) + (l.adds() ? step : -step));
    }
    return a;
}

std::optional<qint64> SaleEngine::include(const Item& item, bool avisarEstoque, bool agrupar) {
    // Checks run in this order: quantity, administrator permission above 1000, customer limit at
    // the typed price, product lookup, stock warnings, zero price; the first refusal ends the
    // call.
    if (item.quant <= 0) {
        ctx_.prompter.warning(QStringLiteral("Favor informe a quantidade de itens!"));
        return std::nullopt;
    }
    if (item.quant > 1000) {
        ctx_.prompter.warning(QStringLiteral("Quantidade muito alta! É necessário permissão do administrador!"));
        if (!ctx_.navigator.permissao()) return std::nullopt;
    }
    if (!limitAllows(item.preco * item.quant)) return std::nullopt;
    const auto found = context::guarded(ctx_, [&] { return product(item.codigo, false); });
    if (!found) return std::nullopt;
    if (!*found) {
        ctx_.prompter.warning(QStringLiteral("Código não cadastrado !"));
        return std::nullopt;
    }
    const SaleProduct& p = **found;
    // For a kit each component under stock control (Estoque 1) with nothing on hand asks once; a
    // plain product asks when the sale would take its stock below zero. Any "no" cancels the item.
    if (avisarEstoque) {
        // Only the warnings need the kit's components here (the writer reads them again).
        const QList<stock::Component> pieces = writer_.components(p.codigo);
        if (!pieces.isEmpty()) {
            for (const stock::Component& piece : pieces)
                if (piece.estoque == 1 && piece.onHand <= 0 &&
                    !ctx_.prompter.question(outOfStock(QStringLiteral("O item ") + piece.descricao +
                                                       QStringLiteral(" da composição deste produto está esgotado!"))))
                    return std::nullopt;
        } else if (p.estoque == 1 && p.onHand() - item.quant < 0 &&
                   !ctx_.prompter.question(outOfStock(QStringLiteral("A quantidade deste produto está esgotada!")))) {
            return std::nullopt;
        }
    }
    if (item.preco <= 0) {
        ctx_.prompter.warning(QStringLiteral("Não pode efetuar a venda, o preço do produto está com valor zero!"));
        return std::nullopt;
    }

    // With grouping the first line of the same product grows instead; its price comes from the
    // product's tier, not the typed price. The line is replaced, not appended, so the whole total
    // is recounted and the existing sequence returned.
    if (agrupar) {
        const auto same = std::find_if(lines_.begin(), lines_.end(),
                                       [&](const SaleLine& l) { return l.codProd == p.codigo; });
        if (same != lines_.end()) {
            const double price = p.price(item.tier);
            const auto grown = context::guarded(ctx_, [&] {
                return writer_.growSaleLine(same->sequencia, item.quant, price, workingDate(), casas_);
            });
            if (!grown) return std::nullopt;
            if (!*grown) {
                ctx_.prompter.critical(grown->message);
                return std::nullopt;
            }
            same->quant = (*grown)->quant;
            same->preUnit = (*grown)->preUnit;
            same->preTot = (*grown)->preTot;
            total_ = scaledTotal(lines_, scale_);
            return same->sequencia;
        }
    }

    stock::MovementLine l = baseLine();
    // A typed description replaces the product's; the line total is rounded to casas2, so 3 × 1.99
    // gives 5.97.
    l.descricao = item.descricao.trimmed().isEmpty() ? p.descricao : item.descricao;
    l.codProd = p.codigo;
    l.quant = item.quant;
    l.unidade = p.unidade;
    l.preCompra = p.pc;
    l.preUnit = item.preco;
    l.preTot = store::Round(item.preco * item.quant, casas2_);
    l.lote = item.lote;
    l.ref1 = p.referencia;
    l.ref2 = item.ref2;
    l.ps = p.ps;
    l.aliqICMS = p.aliqICMS;
    l.cfop = p.cfop;
    l.ncm = p.ncm;
    l.aliqISSQN = p.aliqISS;
    const auto sequencia = context::guarded(ctx_, [&] { return writer_.addSaleLine(l, workingDate(), casas_); });
    if (!sequencia) return std::nullopt;
    append({*sequencia, l.codProd, l.quant, l.unidade, l.descricao, l.ref1, l.preUnit, l.preTot, l.sinal});
    return *sequencia;
}

std::optional<qint64> SaleEngine::writeFree(const FreeItem& item) {
    stock::MovementLine l = baseLine();
    // Any sign other than "-" is written as "+"; free lines carry the freeLine product code,
    // seller "0000", a PS of one character, and leave stock as it is.
    l.sinal = item.sinal == QLatin1String("-") ? QStringLiteral("-") : QStringLiteral("+");
    l.codProd = stock::MovementWriter::freeLine;
    l.vendedor = QStringLiteral("0000");
    l.descricao = item.descricao;
    l.unidade = item.unidade;
    l.quant = item.quant;
    l.preUnit = item.preUnit;
    l.preTot = item.preTot;
    l.preCompra = item.preCompra;
    l.ps = item.ps.left(1);
    const auto sequencia = context::guarded(ctx_, [&] { return writer_.addLine(l, stock::MovementWriter::Stock::Keep); });
    if (!sequencia) return std::nullopt;
    append({*sequencia, l.codProd, l.quant, l.unidade, l.descricao, l.ref1, l.preUnit, l.preTot, l.sinal});
    return *sequencia;
}

std::optional<qint64> SaleEngine::includeFree(const FreeItem& item, bool checkLimit) {
    // The limit is checked on the line's total only when the caller asks.
    if (checkLimit && !limitAllows(item.preTot)) return std::nullopt;
    return writeFree(item);
}

std::optional<qint64> SaleEngine::customerDiscount() {
    // A discount needs a customer found in Clientes; a rate of zero returns nothing without a
    // message.
    if (cliente_.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar o cliente!"));
        return std::nullopt;
    }
    const QVariant rate =
        ctx_.db().scalar(QStringLiteral("SELECT Desconto FROM Clientes WHERE Codigo = ?"), {cliente_});
    if (!rate.isValid()) {
        ctx_.prompter.warning(QStringLiteral("Cliente não cadastrado!"));
        return std::nullopt;
    }
    const double percent = rate.toDouble();
    if (percent == 0) return std::nullopt;
    FreeItem line;
    line.descricao = QStringLiteral("DESCONTO DE ") + catalogue::quantityText(percent) + QStringLiteral("%");
    line.unidade = QStringLiteral("DES");
    line.sinal = QStringLiteral("-");
    // The percentage applies to the total at this moment, so later lines are not discounted: 5% of
    // 200.00 writes a "-" line of 10.00.
    line.preUnit = store::Round(total() * percent / 100, casas2_);
    line.preTot = line.preUnit;
    return writeFree(line);
}

std::optional<qint64> SaleEngine::typedDiscount(double value, bool percent, const QString& moeda) {
    // Zero or negative values write nothing; a percentage is taken of the current total, otherwise
    // the value itself is the discount.
    if (value <= 0) return std::nullopt;
    FreeItem line;
    if (percent) {
        line.descricao = QStringLiteral("DESCONTO DE ") + store::FormatNumber(value, casas2_) + QStringLiteral("%");
        line.preUnit = store::Round(total() * value / 100, casas2_);
    } else {
        line.descricao = QStringLiteral("DESCONTO DE ") + moeda + QStringLiteral(" ") + store::FormatNumber(value, casas2_);
        line.preUnit = value;
    }
    line.unidade = QStringLiteral("DES");
    line.sinal = QStringLiteral("-");
    line.preTot = line.preUnit;
    return writeFree(line);
}

bool SaleEngine::remove(qint64 sequencia, bool adminToDelete) {
    // Administrator permission is asked first when required, then the ExcLanc right unless super
    // user, then a confirmation naming the sequence formatted to 5 characters.
    if (adminToDelete && !ctx_.navigator.permissao()) return false;
    if (!ctx_.session.superUser() && !ctx_.session.can(QStringLiteral("ExcLanc"))) {
        ctx_.prompter.warning(QStringLiteral("Usuário não possui permissão para exclusão de lançamentos!"));
        return false;
    }
    const QString seq = store::FormatCode(sequencia, 5);
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir o lançamento de sequência '") + seq +
                                    QStringLiteral("'?"),
                                true))
        return false;
    const auto listed = std::find_if(lines_.begin(), lines_.end(),
                                     [&](const SaleLine& l) { return l.sequencia == sequencia; });
    const auto removed = context::guarded(ctx_, [&] {
        // A sequence not among lines_ is refused without calling the writer, and a refusal shows
        // the error and rereads the lines from the database.
        return listed == lines_.end()
                   ? stock::Outcome<stock::MovementLine>::refused(QString())
                   : writer_.removeSaleLine(sequencia, casas_);
    });
    if (!removed) return false;
    if (!*removed) {
        ctx_.prompter.critical(QStringLiteral("Erro grave, sequência não encontrada: '") + seq + QStringLiteral("'"));
        reload();
        return false;
    }
    // On success the line leaves lines_ and the total is recounted.
    lines_.erase(listed);
    total_ = scaledTotal(lines_, scale_);
    return true;
}

double SaleEngine::change(double recebido, double recebido2) const {
    // The two amounts are summed and rounded first; less than the total gives no change. The
    // change is counted in the smallest unit: 20.00 against a total_ of 1234 gives 2000 − 1234 =
    // 766, that is 7.66.
    const double r = store::Round(recebido + recebido2, casas2_);
    if (r < total()) return 0;
    return double(store::RoundToInteger(r * double(scale_) - double(total_))) / double(scale_);
}

bool SaleEngine::checkCash(CashPayment& p, bool valorRecebidoMandatory, QString* focus) {
    // Each refusal warns and, when focus is given, names the screen field to return to.
    const auto refuse = [&](const QString& text, const QString& field) {
        ctx_.prompter.warning(text);
        if (focus) *focus = field;
        return false;
    };
    // Checks run in order: zero total, then when the received value is required a zero first
    // amount or a sum below the total, then a second amount without its payment type. A zero first
    // amount is then set to the total, changing p.
    if (total_ == 0) return refuse(zeroValue, QStringLiteral("TxtCodigo"));
    if (valorRecebidoMandatory) {
        if (p.recebido == 0)
            return refuse(QStringLiteral("Favor informar o(s) valor(es) recebido(s)!"), QStringLiteral("TxtRecebido"));
        if (store::Round(p.recebido + p.recebido2, casas2_) < total())
            return refuse(QStringLiteral("Valor(es) recebido(s) não pode ser menor que o valor total do cupom!"),
                          QStringLiteral("TxtRecebido"));
    }
    if (p.recebido2 != 0 && p.tipoPgto2.trimmed().isEmpty())
        return refuse(QStringLiteral("Informe o tipo de pagamento 2!"), QStringLiteral("TxtTipoPgto2"));
    if (p.recebido == 0) p.recebido = total();
    return true;
}

std::optional<int> SaleEngine::closeCash(const CashPayment& p, bool postToCash) {
    // Document closing and cash entries share one transaction; returning before commit leaves it
    // uncommitted.
    const double troco = change(p.recebido, p.recebido2);
    const bool second = !p.tipoPgto2.trimmed().isEmpty();
    stock::Closing closing;
    closing.tipoPgto = second ? p.tipoPgto + QStringLiteral("/") + p.tipoPgto2 : p.tipoPgto;
    closing.dadosPgto = p.dadosPgto;
    closing.valorConta = total();
    closing.tipoVenda = QStringLiteral("A VISTA");
    closing.troco = troco;
    closing.cliente = cliente_;
    closing.vendedor = vendedor_;
    QString refusal;
    const auto ordem = context::guarded(ctx_, [&]() -> std::optional<int> {
        store::Transaction tx(ctx_.db());
        const stock::Outcome<int> closed = writer_.close(numero_, closing);
        if (!closed) {
            refusal = closed.message;
            return std::nullopt;
        }
        // Each payment becomes an "E" entry of account "002" described as the receipt number cut
        // to 50 characters; the change is taken only from the first DINHEIRO entry, so 50.00 cash
        // for a 42.50 total posts 42.50.
        if (postToCash) {
            finance::CashBook cash(ctx_.db(), options_.clock);
            const QString caixa = finance::CashBook::registerNumber(ctx_.session.caixa());
            const QString descricao = (QStringLiteral("CUPOM Nº ") + QString::number(*closed)).left(50);
            bool changeTaken = false;
            const auto post = [&](const QString& form, double received) {
                double valor = received;
                if (form == dinheiro && !changeTaken) {
                    // The change leaves the drawer once, from the cash that came in.
                    valor = store::Round(received - troco, casas2_);
                    changeTaken = true;
                }
                cash.post(caixa, QStringLiteral("E"), QStringLiteral("002"), numero_, workingDateText(), descricao,
                          valor, form);
            };
            post(p.tipoPgto, p.recebido);
            if (second) post(p.tipoPgto2, p.recebido2);
        }
        tx.commit();
        return *closed;
    });
    // An empty result from guarded returns nothing; a refused closing shows the writer's message.
    // Only a closed sale sets cupom_.
    if (!ordem) return std::nullopt;
    if (!*ordem) {
        ctx_.prompter.warning(refusal);
        return std::nullopt;
    }
    cupom_ = **ordem;
    // The number stays remembered: the next sale's start replaces it, and a closed sale is
    // never offered again (interrupted() finds it closed and forgets it). That spares the
    // settings file a write to disk per sale.
    return cupom_;
}

QList<qint64> SaleEngine::writeTerms(const TermsPlan& plan, int cupom) {
    // Instalments are written for the open document with the down payment taken at the clock's
    // date, or today without a clock.
    return SaleInstalments(ctx_.db(), options_.clock)
        .write(numero_, cupom, cliente_, plan, SaleInstalments::downPayment(ctx_, options_.clock ? options_.clock().date() : QDate::currentDate()));
}

std::optional<QList<qint64>> SaleEngine::closeOnTerms(const TermsPlan& plan, const QString& dadosPgto) {
    stock::Closing closing;
    closing.tipoPgto = plan.tipoPgto;
    closing.dadosPgto = dadosPgto;
    closing.valorConta = total();
    closing.tipoVenda = QStringLiteral("A PRAZO");
    closing.troco = 0;
    closing.cliente = cliente_;
    closing.vendedor = vendedor_;
    QString refusal;
    int ordem = 0;
    // The closing and its instalments share one transaction; ordem is captured so cupom_ is set
    // only when both were written.
    const auto written = context::guarded(ctx_, [&]() -> std::optional<QList<qint64>> {
        store::Transaction tx(ctx_.db());
        const stock::Outcome<int> closed = writer_.close(numero_, closing);
        if (!closed) {
            refusal = closed.message;
            return std::nullopt;
        }
        ordem = *closed;
        QList<qint64> sequences = writeTerms(plan, ordem);
        tx.commit();
        return sequences;
    });
    if (!written) return std::nullopt;
    if (!*written) {
        ctx_.prompter.warning(refusal);
        return std::nullopt;
    }
    cupom_ = ordem;
    // Remembered until the next start, as a cash closing leaves it.
    return *written;
}

bool SaleEngine::cancelEmpty() {
    // Only a sale whose total is zero can be dropped this way.
    if (total_ != 0) return false;
    const bool done = context::guarded(ctx_, [&] {
        // Lines that add up to nothing (an item and its whole value as discount) are given
        // back too: a cancelled sale keeps no stock out.
        if (!lines_.isEmpty())
            writer_.cancelDocument(numero_, casas_);
        else
            writer_.abandon(numero_);
        // The chosen customer is copied onto the document's header.
        if (!cliente_.isEmpty())
            ctx_.db().exec(QStringLiteral("UPDATE IdMovimento SET Cliente = ? WHERE Numero = ?"), {cliente_, numero_});
    });
    // The lines are cleared and the number forgotten only when the database work succeeded.
    if (done) {
        lines_.clear();
        remember(0);
    }
    return done;
}

} // namespace sales
