# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the installed pexal-cli, checks its version and runs it.

The path comes from the provider's setting, else from the environment
variable PEXAL_CLI, else from PATH. A run polls the feedback and stops the
process when the user cancels; asked for, it also follows pexal-cli's
"progresso: N%" lines on stderr and moves the feedback's bar with them.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time

from qgis.core import QgsProcessingException

CONFIG_CAMINHO = "PEXAL_CLI_CAMINHO"
VERSAO_MINIMA = (3, 0)  # the first version with `folhas`
ESPERA_SEGUNDOS = 0.05  # between looks at the cancel button

# Exit codes of pexal-cli.
SUCESSO, ENTRADA_INVALIDA = 0, 3

FALTA_PEXAL = (
    "O pexal-cli não foi encontrado. Instale o PEXAL (no Debian e no Ubuntu: "
    "sudo apt install pexal; no Windows, o instalador pexal-win64) ou indique o "
    "caminho do pexal-cli em Configurações → Opções → Processamento → "
    "Provedores → PEXAL.")

_versoes = {}  # path -> version tuple, checked once per session


def _configurado():
    try:
        from processing.core.ProcessingConfig import ProcessingConfig
        return ProcessingConfig.getSetting(CONFIG_CAMINHO) or ""
    except (ImportError, KeyError, AttributeError):
        return ""


def caminho_pexal_cli():
    """The pexal-cli to run; raises QgsProcessingException naming what to install."""
    for candidato in (_configurado(), os.environ.get("PEXAL_CLI", "")):
        if candidato:
            if os.path.isfile(candidato) and os.access(candidato, os.X_OK):
                return candidato
            raise QgsProcessingException(
                f"O pexal-cli indicado não existe ou não é executável: {candidato}. "
                + FALTA_PEXAL)
    encontrado = shutil.which("pexal-cli")
    if not encontrado:
        raise QgsProcessingException(FALTA_PEXAL)
    return encontrado


def versao(caminho):
    """The version of pexal-cli as a tuple of ints; checked against the minimum."""
    if caminho not in _versoes:
        try:
            saida = subprocess.run([caminho, "--version"], capture_output=True, text=True,
                                   timeout=30, check=False).stdout
        except OSError as erro:
            raise QgsProcessingException(f"Não foi possível executar {caminho}: {erro}")
        achado = re.search(r"PEXAL (\d+(?:\.\d+)*)", saida)
        if not achado:
            raise QgsProcessingException(
                f"{caminho} não respondeu como o pexal-cli à opção --version. " + FALTA_PEXAL)
        _versoes[caminho] = tuple(int(p) for p in achado.group(1).split("."))
    numero = _versoes[caminho]
    if numero[:len(VERSAO_MINIMA)] < VERSAO_MINIMA:
        minima = ".".join(str(p) for p in VERSAO_MINIMA)
        raise QgsProcessingException(
            f"Este complemento precisa do PEXAL {minima} ou mais novo; o pexal-cli em "
            f"{caminho} é o {'.'.join(str(p) for p in numero)}. Atualize o PEXAL.")
    return numero


PROGRESSO = re.compile(r"^progresso: (\d+)%$")


class Execucao:
    """What a finished run gave: exit code, stdout and stderr as text (without
    the progress lines)."""

    def __init__(self, codigo, saida, erros, cancelada):
        self.codigo = codigo
        self.saida = saida
        self.erros = erros
        self.cancelada = cancelada


class _Andamento:
    """Reads the progress lines pexal-cli has written so far to `erros` (a
    file) and sets the feedback's bar from `inicio` to `fim` percent."""

    def __init__(self, erros, feedback, inicio, fim):
        self._erros = erros
        self._feedback = feedback
        self._inicio, self._fim = inicio, fim
        self._lido = 0
        self._resto = b""

    def acompanha(self):
        self._erros.seek(self._lido)
        novos = self._erros.read()
        self._lido += len(novos)
        *linhas, self._resto = (self._resto + novos).split(b"\n")
        for linha in linhas:
            achado = PROGRESSO.match(linha.decode("utf-8", "replace").rstrip("\r"))
            if achado:
                parte = min(int(achado.group(1)), 100) / 100
                self._feedback.setProgress(self._inicio + (self._fim - self._inicio) * parte)


def _sem_progresso(texto):
    return "".join(linha for linha in texto.splitlines(keepends=True)
                   if not PROGRESSO.match(linha.rstrip("\r\n")))


def executa(argumentos, feedback, progresso=None):
    """Runs pexal-cli with `argumentos`; stops it when the feedback is
    cancelled. With `progresso` = (inicio, fim), adds --progresso and moves the
    feedback's bar over that span of percent as the run goes."""
    caminho = caminho_pexal_cli()
    versao(caminho)
    comando = [caminho] + [str(a) for a in argumentos]
    if progresso is not None:
        comando.append("--progresso")
    if feedback is not None:
        feedback.pushCommandInfo(" ".join(comando))
    with tempfile.TemporaryFile() as saida, tempfile.TemporaryFile() as erros:
        processo = subprocess.Popen(comando, stdin=subprocess.DEVNULL, stdout=saida,
                                    stderr=erros)
        andamento = (_Andamento(erros, feedback, *progresso)
                     if progresso is not None and feedback is not None else None)
        cancelada = False
        while processo.poll() is None:
            if feedback is not None and feedback.isCanceled():
                processo.terminate()
                try:
                    processo.wait(5)
                except subprocess.TimeoutExpired:
                    processo.kill()
                    processo.wait()
                cancelada = True
                break
            if andamento is not None:
                andamento.acompanha()
            time.sleep(ESPERA_SEGUNDOS)
        if andamento is not None and not cancelada:
            andamento.acompanha()
        saida.seek(0)
        erros.seek(0)
        return Execucao(processo.returncode, saida.read().decode("utf-8", "replace"),
                        _sem_progresso(erros.read().decode("utf-8", "replace")), cancelada)


def falha(execucao, acao):
    """A QgsProcessingException with pexal-cli's own message."""
    mensagem = execucao.erros.strip() or f"código de saída {execucao.codigo}"
    return QgsProcessingException(f"O pexal-cli falhou ao {acao}: {mensagem}")
