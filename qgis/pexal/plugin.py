# SPDX-License-Identifier: GPL-3.0-or-later
"""Registers the PEXAL provider with Processing while the plugin is loaded."""

from qgis.core import QgsApplication

from .provedor import ProvedorPexal


class PluginPexal:
    def __init__(self, iface):
        self.iface = iface
        self.provedor = None

    def initProcessing(self):  # noqa: N802 (QGIS's name)
        if self.provedor is None:
            self.provedor = ProvedorPexal()
            QgsApplication.processingRegistry().addProvider(self.provedor)

    def initGui(self):  # noqa: N802
        self.initProcessing()

    def unload(self):
        if self.provedor is not None:
            QgsApplication.processingRegistry().removeProvider(self.provedor)
            self.provedor = None
