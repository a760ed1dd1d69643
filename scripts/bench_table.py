#!/usr/bin/env python3
"""Gathers the JSON results of the benchmarks (Google Benchmark's --benchmark_out) into one
table: each operation's median beside the median of its floor measured in the same run,
their ratio, the target and whether it is met.

A benchmark named "op/<key>" reports the counters op_ms and base_ms, one named "mem/<key>"
op_mb and base_mb; both report ratio. Other counters are details listed under the table.

    scripts/bench_table.py RESULTS_FOLDER
"""
import json
import pathlib
import sys

# key: (operation, its floor, largest ratio, largest absolute value in ms or MB)
OPERATIONS = {
    "open_database": ("Abrir o banco (Identifica)", "conexão simples lendo Empresa", 3.0, None),
    "login_admin": ("Login do administrador", "verificação do hash Argon2id", 1.2, 1000),
    "movement_line": ("Gravar linha de movimento", "transação INSERT+UPDATE", 2.0, None),
    "sale_line": ("Gravar item de venda", "transação INSERT+UPDATE", 3.0, None),
    # 1,000 lines per second or more.
    "entry_line": ("Gravar linha de entrada (compra)", "transação INSERT+UPDATE", 3.0, 1),
    "saldo_ant_prod": ("SaldoAntProd", "SELECT das mesmas linhas", 2.0, None),
    "stock_card": ("Ficha de estoque", "SELECT das mesmas linhas", 3.0, None),
    "stock_report_pdf": ("Relatório de estoque em PDF", "JPEG em branco por página", 2.0, None),
    "picker_open": ("Abrir a listagem de produtos", "COUNT + janela vazia", 3.0, 500),
    "picker_search": ("Busca na listagem de produtos", "LIKE simples, sem índice", 1.5, 300),
    "product_lookup": ("Produtos: ler pelo código", "SELECT da linha", 3.0, None),
    "product_store": ("Produtos: incluir", "INSERT da linha", 3.0, None),
    "upgrade_level1": ("Atualizar banco do nível 1", "inserir as mesmas linhas", 3.0, None),
    "month_change_12": ("Mudança de mês (12 meses)", "12 UPDATE de Vendas", 3.0, None),
    "main_window_open": ("Abrir a janela principal", "janela simples, mesmos menus", None, 1000),
    "report_500_images": ("Relatório 500 págs. em imagens", "500 JPEG em branco", 4.0, None),
    "report_500_pdf": ("Relatório 500 págs. em PDF", "500 JPEG em branco", 2.0, None),
    "report_2000_xlsx": ("Relatório 2.000 págs. em planilha (.xlsx)", "o mesmo relatório em PDF", 1.5, None),
    "picker_peak": ("Memória máxima: listagem aberta", "janela vazia", None, 200),
    "sale_barcode_read": ("Balcão: ler código de barras", "SELECT das mesmas colunas", None, 5),
    "sale_include_item": ("Balcão: incluir item", "transação INSERT+UPDATE", 6.0, 1),
    "sale_close_cash": ("Balcão: fechar venda de 20 itens", "ordem + cabeçalho + caixa", None, 20),
    "checkout_sale_20": ("Frente de caixa: venda de 20 itens", "20 INSERT+UPDATE + fechamento", None, 50),
    "sale_receipt_text": ("Texto do cupom de 20 itens", "SELECT do cabeçalho e das linhas", None, 2),
    # Over the whole "grande" shop: 100,000 products, 1,000,000 movement lines.
    "quantity_correction": ("Correção de quantidades (100 mil produtos)", "SELECT agrupado dos saldos", None, 5000),
    "price_update_all": ("Atualizar preços de todos os produtos", "um UPDATE das mesmas linhas", None, 5000),
    "movement_cleanup": ("Limpar a metade mais antiga dos movimentos", "os dois DELETE", None, 60000),
    "quantity_correction_mariadb": ("Correção de quantidades (MariaDB)", "SELECT agrupado dos saldos", None, 5000),
    "price_update_all_mariadb": ("Atualizar preços de todos (MariaDB)", "um UPDATE das mesmas linhas", None, 5000),
    "movement_cleanup_mariadb": ("Limpar a metade mais antiga (MariaDB)", "os dois DELETE", None, 60000),
    # Per closed sale of 4 tills selling at once; 10 ms is 100 sales per second.
    "tills_sqlite": ("4 caixas ao mesmo tempo (SQLite), por venda", "transação crua de uma venda", None, None),
    # The "PRODUTOS" spreadsheet export: 65,000 rows to .xls within 3 s.
    "sheet_xls_65000": ("Planilha PRODUTOS: 65.000 linhas em .xls", "SELECT das mesmas colunas", None, 3000),
    "labels_1000_pdf": ("1.000 etiquetas em PDF", "as mesmas páginas de texto simples", None, 10000),
    "sheet_xlsx_100000": ("Planilha PRODUTOS: 100.000 linhas em .xlsx", "SELECT das mesmas colunas", None, 8000),
    # All movement lines of one year of the "grande" shop into a new exchange file, within 20 s.
    "export_movements_year": ("Exportar os movimentos de um ano", "SELECT das mesmas colunas", None, 20000),
    # nwind.mdb (9 tables, 4,032 rows) into a new SQLite file within 5 s.
    "migrate_nwind_mdb": ("Migrar nwind.mdb (Access) para SQLite", "ler todas as linhas do arquivo", None, 5000),
    # The whole "grande" shop: online copy, integrity check and row counts, against copying the file.
    "backup_checked": ("Backup verificado (loja grande)", "cópia simples do arquivo", 3.0, None),
    "tills_mariadb": ("4 caixas ao mesmo tempo (MariaDB), por venda", "transação crua de uma venda", None, 10),
    # 100,000 product lines of a text file read, checked and added within 10 s.
    "product_import_100000": ("Importar 100.000 produtos de arquivo texto", "INSERT das mesmas linhas", None, 10000),
    "product_import_100000_mariadb": ("Importar 100.000 produtos (MariaDB)", "INSERT das mesmas linhas", None, 10000),
}


def number(value, decimals=2):
    text = f"{value:,.{decimals}f}"
    return text.replace(",", "_").replace(".", ",").replace("_", ".")


def duration(ms):
    if ms is None:
        return "—"
    if ms < 1:
        return number(ms * 1000, 1) + " µs"
    if ms < 1000:
        return number(ms, 2 if ms < 10 else 1) + " ms"
    return number(ms / 1000, 2) + " s"


def megabytes(mb):
    return "—" if mb is None else number(mb, 1) + " MB"


def short(value):
    """A target as written by hand: 1,5 or 200, never 200,0."""
    text = number(value, 2)
    return text.rstrip("0").rstrip(",") if "," in text else text


def detail(value):
    """A detail with about three significant digits."""
    if value == int(value) or abs(value) >= 100:
        return number(value, 0)
    if abs(value) >= 10:
        return number(value, 1)
    return f"{value:.3g}".replace(".", ",")


def target_text(ratio, absolute, memory):
    parts = []
    if ratio is not None:
        parts.append("≤ " + short(ratio) + "×")
    if absolute is not None:
        if memory:
            parts.append("≤ " + short(absolute) + " MB")
        elif absolute >= 1000:
            parts.append("≤ " + short(absolute / 1000) + " s")
        else:
            parts.append("≤ " + short(absolute) + " ms")
    return " e ".join(parts) if parts else "—"


def order(key):
    keys = list(OPERATIONS)
    return keys.index(key) if key in keys else len(keys)


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build-bench/bench-results")
    rows, details, failures = [], [], []
    seen = set()
    for path in sorted(folder.glob("*.json")):
        try:
            data = json.loads(path.read_text())
        except (OSError, ValueError) as error:
            failures.append(f"{path.stem}: resultado ilegível ({error})")
            continue
        for b in data.get("benchmarks", []):
            if b.get("run_type") == "aggregate":
                continue
            parts = b["name"].split("/")
            kind, key = (parts[0], parts[1]) if len(parts) > 1 and parts[0] in ("op", "mem") else ("", parts[0])
            memory = kind == "mem"
            label, floor, max_ratio, max_abs = OPERATIONS.get(key, (key, "—", None, None))
            seen.add(key)
            if b.get("error_occurred"):
                rows.append([order(key), label, "erro", "", "", "", "NÃO", floor])
                failures.append(f"{label}: {b.get('error_message', '')}")
                continue
            if kind:
                op = b.get("op_mb" if memory else "op_ms")
                base = b.get("base_mb" if memory else "base_ms")
                ratio = b.get("ratio")
            else:
                # A benchmark outside the naming scheme: its own time, no floor.
                scale = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[b.get("time_unit", "ns")]
                op, base, ratio = b["real_time"] * scale, None, None
            met = None
            if max_ratio is not None and ratio is not None:
                met = ratio <= max_ratio
            if max_abs is not None and op is not None:
                met = (met is not False) and op <= max_abs
            show = megabytes if memory else duration
            rows.append([
                order(key),
                label,
                show(op),
                show(base),
                "—" if ratio is None else number(ratio, 2) + "×",
                target_text(max_ratio, max_abs, memory),
                "—" if met is None else ("sim" if met else "NÃO"),
                floor,
            ])
            extra = {k: v for k, v in b.items()
                     if isinstance(v, (int, float)) and k not in ("op_ms", "base_ms", "op_mb", "base_mb", "ratio")
                     and k not in ("family_index", "per_family_instance_index", "repetitions", "repetition_index",
                                   "threads", "iterations", "real_time", "cpu_time")}
            if extra:
                details.append(f"{label}: " + ", ".join(f"{k} = {detail(v)}" for k, v in extra.items()))
    for key, (label, *_rest) in OPERATIONS.items():
        if key not in seen:
            failures.append(f"{label}: não medido")

    rows = [r[1:] for r in sorted(rows, key=lambda r: r[0])]
    header = ["Operação", "Mediana", "Base", "Razão", "Meta", "Atende", "Base medida"]
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    right = {1, 2, 3}

    def line(cells):
        return "  ".join(str(c).rjust(w) if i in right else str(c).ljust(w)
                         for i, (c, w) in enumerate(zip(cells, widths))).rstrip()

    print(line(header))
    print(line(["-" * w for w in widths]))
    for r in rows:
        print(line(r))
    if details:
        print("\nDetalhes:")
        for d in details:
            print("  " + d)
    if failures:
        print("\nFaltaram ou falharam:")
        for f in failures:
            print("  " + f)
    met = sum(1 for r in rows if r[5] == "sim")
    judged = sum(1 for r in rows if r[5] in ("sim", "NÃO"))
    print(f"\nMetas atendidas: {met} de {judged}.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
