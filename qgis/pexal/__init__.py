# SPDX-License-Identifier: GPL-3.0-or-later
"""PEXAL for QGIS: a Processing provider that runs the installed pexal-cli."""


def classFactory(iface):  # noqa: N802 (QGIS's name)
    from .plugin import PluginPexal

    return PluginPexal(iface)
