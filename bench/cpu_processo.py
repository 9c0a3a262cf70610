# SPDX-License-Identifier: GPL-3.0-or-later
"""User + system CPU of one process, from wait4 (bench/custo_cli.sh, bench/inicio_cpu.sh)."""
import os
import sys


def cpu_ms(argv, silencia_erros=False):
    nulo = os.open(os.devnull, os.O_WRONLY)
    acoes = [(os.POSIX_SPAWN_DUP2, nulo, 1)]
    if silencia_erros:
        acoes.append((os.POSIX_SPAWN_DUP2, nulo, 2))
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=acoes)
    os.close(nulo)
    _, estado, uso = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(estado) != 0:
        sys.exit(f"{argv[0]} falhou")
    return (uso.ru_utime + uso.ru_stime) * 1000
