/*
 * Turns a fixed list of "Table: column column …" lines into a map from each table name to the
 * column names it must have, sorted by table name. A table written with a trailing "+" is open:
 * the marker is dropped from its name, and that name is added to the caller's list when one is
 * given. The text is kept apart from the schema code, so a test that compares the two can catch a
 * slip in either.
 */
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace testing_support {

// The tables and columns of a database at the current level, written out independently of
// the schema code so that a slip in either shows. For the tables marked open ("+") only the
// columns named here are required; the rest must match exactly.
inline QMap<QString, QStringList> finalSchemaNames(QStringList* open = nullptr) {
    // Each entry is one table: its name, a colon, then its columns separated by spaces. Adjacent
    // literals are joined into one string, so every piece that breaks off mid-entry must end with
    // a space; without it, the last column of one piece would fuse with the first column of the
    // next. "Dia+:" names an open table that requires no column at all.
    const char* const text[] = {
        "Empresa: Nome NomeFantasia Endereco Cidade UF CEP DDD Email Telefone CGC CadEst InscMuni "
        "DataInicial "
        "UltMes AtuBD LotePro SenhaADM TipoCod CodPro CodCliNum CodForNum Casas Casas2 CodBarra TamCodBarra "
        "Ref "
        "NomeRef1 NomeRef2 Esgotando Validade FluxoCaixa ContaReceber ContaPagar ComissaoVendedor Comissao "
        "TipoImpressora SaidaImpressora ImpPadrao ECF Modelo Logotipo ImgLogo LogoTitulo Observacao ValOrc "
        "UltOrc "
        "UltPed InfoUsuario LancarCaixa ObsCli ExcBalcao AltDesc QuantIni ChkImprimir ImpConta Moeda "
        "NomeMoeda "
        "OrdemServico NomePv1 NomePv2 NomePv3 NomePv4 FornecedorOrc ReferenciaOrc IdMovImp NFe NumeroConsig "
        "Versao "
        "Bloqueio UltDocEnt UltDocSai Imagens",
        "Vendedores: Codigo Nome Senha Caixa SuperUsuario Comissao CadastroProdutos EntradasEstoque "
        "SaidasEstoque "
        "Atualizacao Relatorios Orcamento FluxoCaixa PrecoCusto Cheques Pagar Receber Balcao Troca Pedidos "
        "Clientes "
        "Fornecedores Gerenciais MudancaMes ConfigGeral FrenteCaixa AlteraPreco NFe ExcLanc Confia "
        "Consignacoes "
        "LiberarCompras AcertosEstoque",
        "Configuracoes: Codigo CodBarra Descricao Local UN Referencia PrecoCompra PrecoVenda Quant "
        "Fornecedor "
        "Preco1 Preco2 Preco3",
        "Atualizacao: Computador Tabela Atualizacoes",
        "Frases: Sequencia Frase Autor",
        "AgendaCompromissos: Sequencia Data Tipo Lembrete",
        "Agenda: Sequencia Nome Fone1 Fone2 Celular Email",
        "Dia+:",
        "Produtos: Codigo CodBarra Descricao Unidade Grupo SubGrupo Referencia Fornecedor NomeFornecedor "
        "Local Imagem "
        "Quant QuantInicial QIU EstMin EstMax Pc Pv Pv2 Pv3 Pv4 Acrescimo Pu UltimoPreco Puc Dpc Duc Duv Dur "
        "Vendas "
        "VendasAno VendasUltimoAno VendasPenultimoAno AliqICMS AliqIPI AliqICMSSubst AliqISS NCM CF SitTrib "
        "CFOP PS "
        "Estoque Listar Lote",
        "Composicao: Sequencia Codigo CodComp Quant",
        "PrecosCompra: Sequencia CodPro DataCompra Quant PrecoCompra Fornecedor",
        "Lotes: Numero CodProd Data DataCompra Quant QuantComprada QuantInicial QuantNFe PrecoCompra Recibo "
        "Enviado",
        "Validade: CodProd Lote Quant DataInclusao DataValidade Local Ativo",
        "Grupos: Codigo Descricao",
        "SubGrupos: Codigo Grupo Descricao",
        "Ref1: Codigo Descricao",
        "Ref2: Codigo Descricao",
        "Unidades: Codigo Descricao",
        "Locais: Codigo Descricao",
        "FormaPgto: Codigo Descricao",
        "Segmentos: Codigo Descricao",
        "Divisoes: Codigo Descricao",
        "TipoMovimentos: Codigo Descricao Valor",
        "TipoDoc: Sequencia Descricao",
        "CentroCustos: Sequencia Descricao",
        "TermoGarantia: Codigo Nome Descricao",
        "Plano: Codigo Descricao Natureza",
        "RazaoSocial: Codigo Nome Endereco Bairro UF Cidade CEP CNPJ InscEst Fone Email",
        "Lojas: Codigo Nome Endereco Cidade UF DDD Fone Email CNPJ CadEst Observacoes",
        "Transportador: Codigo Nome CNPJ Endereco Municipio UF InscEst",
        "CEP+: CEP Cidade CodIBGE",
        "Estados+: Sigla",
        "Clientes: Codigo Pessoa Nome Sexo Endereco Numero Complemento Bairro Cidade UF CEP CodMun CodPais "
        "NomePais "
        "CGC Insc InscMuni Fone Contato Email URL Nasc Desconto Limite Dpc Duc Info Vendedor Atualizado",
        "Fornecedores: Codigo Nome Contato Endereco Numero Complemento Bairro Cidade UF CEP CodPais NomePais "
        "CodMun "
        "CGC Insc InscMuni Fone Email URL Observacao Avaliacao Atualizado",
        "Veiculos: Codigo Cliente Marca Modelo Ano Placa",
        "IdMovimento: Numero TipoMov SitConta Documento Vendedor Cliente DataEmissao HoraEmissao DataSaida "
        "HoraSaida "
        "ValorConta TipoPgto DadosPgto TipoVenda Troco Frete Ordem NotaFiscal",
        "Movimentos: Sequencia Numero NatMov Sinal TipoMov Conta SitConta Documento DataMov DataSis Hora "
        "CodProd "
        "Descricao Unidade Quant PreCompra PreUnit PreTot Vendedor Cliente Lote Ref1 Ref2 AliqICMS AliqISSQN "
        "CFOP NCM PS",
        "OrdemEntrada: Ordem IdMov Utilizado",
        "OrdemSaida: Ordem IdMov Utilizado",
        "NotaFiscal: Numero IdMov",
        "InfoNF: IdMov ValorFrete ValorSeguro OutrasDespesas TipoFrete PlacaVeiculo UFPlaca Quant Especie "
        "PesoBruto "
        "PesoLiquido DadosAdicionais NatOp CFOP InscSubst",
        "MovVenda+: CFOP NCM AliqISSQN",
        "IdVenda+: IdNFe",
        "ContasPagRec: Sequencia IdMov Tipo Situacao CodTipoDoc TipoDoc NumeroDoc RazaoSocial CodCenCus "
        "CentroCustos "
        "Banco Agencia Emissor Descricao Valor Imposto ValorLiquido DataEmissao DataVencimento DataBaixa "
        "DescBaixa "
        "Pago Juros Desconto ValorPago Ordem",
        "Caixa: Sequencia Numero Tipo Conta Descricao TipoPgto IdMov Data DataSis Hora Valor",
        "Cheques: Sequencia Situacao Tipo Cliente Numero Banco Agencia Conta Valor Nome NomeCliFor "
        "DataInclusao "
        "DataVenc BomPara Destino DataEnvio DataBaixa",
        "Confia: Sequencia Natureza DataVenda DataRef Cliente Descricao Valor NomeCliente Controle",
        "Pedidos: Numero Solicitante DataPedido DataEntrega RazaoSocial Fornecedor Condicoes Frete Mensagem "
        "Observacoes Tipo Ativo Lancado",
        "MovPedidos: Sequencia Numero CodProd Data Quantidade Unidade Descricao Referencia PrecoUnitario "
        "Total Tipo "
        "Sinal Ref1 Ref2",
        "Cotacao: Numero Nome Empresa Endereco Bairro Cidade UF CEP Fone Email DataCotacao DataPedido "
        "Solicitante "
        "EnviarPor PrevisaoEntrega Condicoes CustoEnvio Outros Aprovado Ativo",
        "MovCotacao: Sequencia Numero CodProd Quantidade Unidade Descricao PrecoUnitario Total Sinal",
        "Orcamento: Codigo Numero DataOrc DataVal CodVend Cliente Desconto TipoDesc CondPagto PrazoEntr "
        "Observacao "
        "Veiculo KM Termo Total Ativo",
        "MovOrc: Sequencia Numero CodProd Quant Unidade PreUnit PreTot Descricao Sinal Referencia Fornecedor "
        "PreCusto "
        "SegDiv Segmento Divisao PS AliqICMS CFOP NCM AliqISSQN",
        "SegDiv: Sequencia CodOrc Descricao Segmento Divisao",
        "Tecnicos: Codigo Nome Endereco CPF Fone Email",
        "IdOrdemServico: Sequencia Numero Situacao DataOS DataHora DataPrevisao DataOrc DataConclusao ValOrc "
        "CodTecnico NomeTecnico CodResponsavel NomeResponsavel CodCliente NomeCliente InfoCliente Objeto Cor "
        "Marca "
        "Modelo AnoObjeto IdObjeto IdUso Combustivel Observacoes EstadoObjeto Acessorios Defeito ValorTotal",
        "MovOrdemServico: Sequencia IdOrdemServico Data CodProd Descricao Referencia ProdServ UN Quant "
        "PrecoCompra "
        "PrecoUnitario PrecoTotal Sinal Tecnico",
        "IdConsig: Sequencia Situacao Numero Data DataHora Vendedor NomeVendedor Cliente NomeCliente "
        "Descricao "
        "ValorTotal",
        "Consig: Sequencia Situacao IdConsig Numero Data Cliente Vendedor CodProd QuantEntregue "
        "QuantDevolvida "
        "QuantVendida Unidade Descricao Referencia PrecoUnitario PrecoTotal",
    };
    // QMap keeps the tables ordered by name, and insert replaces any earlier value, so a table
    // named twice would keep only its last column list.
    QMap<QString, QStringList> tables;
    for (const char* line : text) {
        // Decoded as Latin-1, which reads the plain ASCII names here byte for byte.
        const QString entry = QString::fromLatin1(line);
        // Every entry has a colon. Without one, indexOf gives -1, left(-1) takes the whole line as
        // the name and mid(0) takes it again as the columns.
        const int colon = entry.indexOf(QLatin1Char(':'));
        QString name = entry.left(colon);
        // For example, "CEP+: CEP Cidade CodIBGE" gives the name "CEP+", which is chopped to "CEP"
        // and reported as open, with the columns CEP, Cidade and CodIBGE. A plain name such as
        // "Grupos" skips this branch.
        if (name.endsWith(QLatin1Char('+'))) {
            name.chop(1);
            // With no list passed, the marker is still stripped, so the map holds the same names
            // either way.
            if (open) *open << name;
        }
        // SkipEmptyParts drops the empty piece left by the space after the colon, as well as any
        // doubled space. "Dia+:" therefore gets an empty list, not a list holding one empty name.
        tables.insert(name, entry.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    return tables;
}

} // namespace testing_support
