#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the manual page pexal-cli(1) from the program's own help: the
# commands listed by `pexal-cli --help`, each with what `pexal-cli COMANDO
# --help` shows (so the page and --help come from the same option
# definitions), the common options and the exit codes once, then examples
# and the model folders.
#   manual-pexal-cli.sh PROGRAMA VERSAO SAIDA PASTA_DOS_MODULOS
set -eu
programa=$1
versao=$2
saida=$3
modulos=$(printf '%s' "$4" | sed 's/-/\\-/g')
export LC_ALL=C.UTF-8

# The help text on stdin as man(7) paragraphs. Sections "Opções comuns:" and
# "Códigos de saída:" are left out when $2 says so (they are written once).
# $1 is "titulo" when the first line (what the command does) is to be kept.
roff() {
    awk -v titulo="$1" -v omite="$2" '
        function escapa(t) { gsub(/\\/, "\\e", t); return t }
        function opcao(t) { t = escapa(t); gsub(/-/, "\\-", t); return t }
        function termina() {
            if (item != "") { print ".TP"; print "\\fB" opcao(item) "\\fR"; print escapa(texto) }
            item = ""; texto = ""
        }
        NR == 1 && titulo == "titulo" { print escapa($0); next }
        /^Uso: / { termina(); sub(/^Uso: /, ""); print ".PP"; print "Uso: \\fB" opcao($0) "\\fR"; next }
        /^[^ ].*:$/ {
            termina()
            pula = (omite == "omite" && ($0 == "Opções comuns:" || $0 == "Códigos de saída:"))
            if (!pula) { print ".PP"; print "\\fI" escapa($0) "\\fR" }
            else if ($0 == "Opções comuns:") { print ".PP"; print "Aceita também as \\fBOPÇÕES COMUNS\\fR." }
            next
        }
        pula || /^$/ { next }
        /^          / { sub(/^ +/, ""); texto = (texto == "" ? $0 : texto " " $0); next }
        /^  / {
            termina()
            linha = substr($0, 3)
            i = index(linha, "  ")
            if (i == 0) { item = linha; next }
            item = substr(linha, 1, i - 1)
            texto = substr(linha, i); sub(/^ +/, "", texto)
            next
        }
        { termina(); print escapa($0) }
        END { termina() }'
}

# The lines of section $1 (up to the next blank line) of the help on stdin.
secao() {
    awk -v nome="$1" '$0 == nome { dentro = 1; print; next } dentro && /^$/ { exit } dentro { print }'
}

comandos=$("$programa" --help | awk '/^Comandos:/ { c = 1; next } c && /^$/ { c = 0 } c { print $1 }')
[ -n "$comandos" ] || { echo "manual-pexal-cli.sh: nenhum comando em $programa --help" >&2; exit 1; }
comuns=
for c in $comandos; do
    comuns=$("$programa" "$c" --help | secao "Opções comuns:")
    [ -n "$comuns" ] && break
done

{
    printf '%s\n' ".TH PEXAL\\-CLI 1 \"\" \"PEXAL $versao\" \"Comandos do usuário\""
    printf '%s\n' ".SH NOME"
    printf '%s\n' "pexal\\-cli \\- declinação magnética e convergência meridiana pela linha de comando"
    printf '%s\n' ".SH SINOPSE"
    printf '%s\n' ".B pexal\\-cli"
    printf '%s\n' ".RI [ OPÇÕES ] \" COMANDO \" [ \"OPÇÕES DO COMANDO\" ] \" ARGUMENTOS\""
    printf '%s\n' ".SH DESCRIÇÃO"
    "$programa" --help | head -n 1 | roff titulo mantem
    printf '%s\n' ".PP"
    printf '%s\n' "Os números seguem o padrão brasileiro (vírgula decimal, ponto de milhar, data DD/MM/AAAA)"
    printf '%s\n' "qualquer que seja o idioma do sistema. \\fBpexal\\-cli\\fR \\fICOMANDO\\fR \\fB\\-\\-help\\fR"
    printf '%s\n' "mostra as opções de um comando, as mesmas desta página."
    printf '%s\n' ".SH OPÇÕES"
    "$programa" --help | secao "Opções:" | tail -n +2 | roff corpo mantem
    printf '%s\n' ".SH COMANDOS"
    for c in $comandos; do
        echo ".SS $c"
        "$programa" "$c" --help | roff titulo omite
        diferentes=$("$programa" "$c" --help | secao "Opções comuns:")
        if [ -n "$diferentes" ] && [ "$diferentes" != "$comuns" ]; then
            printf '%s\n' "$diferentes" | roff corpo mantem
        fi
    done
    if [ -n "$comuns" ]; then
        echo ".SH \"OPÇÕES COMUNS\""
        printf '%s\n' "$comuns" | tail -n +2 | roff corpo mantem
    fi
    cat <<'FIM'
.SH EXEMPLOS
Declinação, variação anual e convergência de um ponto numa data:
.PP
.RS
.nf
pexal\-cli ponto \-\-lat \-23,30 \-\-lon \-46,36 \-\-data 16/12/2026
.fi
.RE
.PP
Um arquivo de pontos; o resultado vai para pontos\-Saida.txt, e com
\fB\-\-saida\-formato gpkg\fR para pontos\-Saida.gpkg (pacote pexal\-sig):
.PP
.RS
.nf
pexal\-cli lote pontos.txt \-\-data 08/03/2010
pexal\-cli lote pontos.txt \-\-data 08/03/2010 \-\-saida\-formato gpkg
.fi
.RE
.PP
Uma grade GeoTIFF do Brasil, de grau em grau, com as linhas isogônicas
(pacote pexal\-sig):
.PP
.RS
.nf
pexal\-cli grade \-\-area \-34 \-74 6 \-34 \-\-passo 1 \-\-saida brasil.tif \-\-isogonas brasil.gpkg
.fi
.RE
.PP
O diagrama de declinação de um ponto em SVG (pacote pexal):
.PP
.RS
.nf
pexal\-cli diagrama \-\-lat \-15,4735 \-\-lon \-47,5257 \-\-saida diagrama.svg
.fi
.RE
FIM
    printf '%s\n' ".SH \"CÓDIGOS DE SAÍDA\""
    "$programa" --help | secao "Códigos de saída:" | tail -n +2 | roff corpo mantem
    cat <<'FIM'
.SH ARQUIVOS
.TP
\fI/usr/share/pexal/modelos\fR
Arquivos de modelo geomagnético (.COF da NOAA ou tabelas IGRF da IAGA)
instalados para todos os usuários.
.TP
\fI$XDG_DATA_HOME/pexal/modelos\fR (\fI~/.local/share/pexal/modelos\fR)
Arquivos de modelo de um usuário; \fBPEXAL_MODELOS\fR acrescenta outras
pastas, separadas por dois pontos, lidas antes destas.
FIM
    printf '.TP\n\\fI%s\\fR\n' "$modulos"
    cat <<'FIM'
Os módulos carregados no primeiro uso: pexal\-gis.so (pacote pexal\-sig:
GeoPackage, GeoJSON, KML, Shapefile, GeoTIFF) e pexal\-desenho.so (pacote
pexal: diagrama e mapa).
.SH "VEJA TAMBÉM"
.BR pexal (1)
FIM
} >"$saida"
