// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiTextoSobre.h"

#include "Versao.h"

// Builds the About text afresh on each call, as a list in which an empty QString is a blank line
// and the title is centred by 29 leading spaces. A paragraph is one entry however long it is, so
// breaking it to the window's width is left to whatever shows it. Adjacent literals inside one
// QStringLiteral join into a single entry, so the comma after each closing parenthesis is what
// separates lines. PEXAL_VERSAO has to expand to a string literal, since it is joined to the title
// at compile time. In the list of models, the entries end in semicolons and the last one closes
// the sentence.
QStringList LinhasDoSobre() {
    return {
        QString(),
        QString(29, u' ') + QStringLiteral("Programa Pexal, versão " PEXAL_VERSAO),
        QString(),
        QStringLiteral("Programa para calcular a declinação magnética, sua variação anual e a "
                       "convergência meridiana de um lugar, de 1900 a 2030, pelos modelos "
                       "geomagnéticos listados abaixo."),
        QStringLiteral("Permite a entrada de coordenadas geodésicas ou planas (UTM, LTM, RTM) nos "
                       "datums SIRGAS 2000 (o padrão), SAD-69, Córrego Alegre e WGS 84."),
        QStringLiteral("Programas adicionais: identificação da carta ao milionésimo (carta do "
                       "IBGE) e cálculo do meridiano central (sistemas UTM, LTM e RTM)."),
        QString(),
        // Authorship and sponsor.
        QStringLiteral("Autoria: equipe PEXAL, 2026."),
        QString(),
        QStringLiteral("Patrocínio: nenhum; o programa é desenvolvido pela própria equipe PEXAL."),
        QString(),
        // Contact, authors and acknowledgements.
        QStringLiteral("Erros e sugestões: registre-os no sistema de acompanhamento de "
                       "problemas do projeto PEXAL."),
        QStringLiteral("Os autores: a equipe PEXAL, que desenvolve ferramentas de cálculo para "
                       "agrimensores e cartógrafos do Brasil."),
        QStringLiteral(
            "Agradecimentos: ao grupo de trabalho V-MOD da IAGA, pelos coeficientes do "
            "IGRF, e aos produtores do WMM, o NCEI da NOAA e o British Geological Survey."),
        QString(),
        // The geomagnetic models.
        QStringLiteral("Modelos geomagnéticos:"),
        QStringLiteral("IGRF-14 (1900 a 2030), da IAGA (grupo de trabalho V-MOD);"),
        QStringLiteral("WMM2025 (2025 a 2030), do NCEI da NOAA e do British Geological Survey;"),
        QStringLiteral("WMMHR-2025 (2025 a 2030), o de alta resolução (até o grau 133), do NCEI "
                       "da NOAA e do British Geological Survey;"),
        QStringLiteral("IGRF-10/WMM2010 (1900 a 2015), a tabela das versões anteriores: de "
                       "2005 a 2015 com variação anual, antes de 2005 em épocas de 5 anos, sem "
                       "variação anual;"),
        QStringLiteral("e os arquivos de modelo instalados (tabela IGRF ou arquivo COF)."),
        QString(),
    };
}
