"""A headless LibreOffice reached over its pipe, for the sheet tests and the
benchmark: connect, add and remove an extension in the user profile, open
and save documents hidden. tools/lib.sh starts and ends the office itself
(start_office), so that it ends by its process id whatever happens here.

Needs Debian's /usr/bin/python3, the one interpreter that imports uno."""

import os
import time

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.task import XInteractionHandler
from com.sun.star.ucb import XCommandEnvironment, XProgressHandler

EXTENSION_MANAGER = "/singletons/com.sun.star.deployment.ExtensionManager"

# Filters of storeToURL.
ODS = "calc8"
XLSX = "Calc MS Excel 2007 XML"


def properties(**values):
    result = []
    for name, value in values.items():
        item = PropertyValue()
        item.Name, item.Value = name, value
        result.append(item)
    return tuple(result)


def connect(pipe, seconds=90):
    """The office's component context, once it answers on `pipe`."""
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + seconds
    while True:
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except NoConnectException:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.25)


class _Approving(unohelper.Base, XCommandEnvironment, XInteractionHandler, XProgressHandler):
    """Says yes to every question of the extension manager (the licence, the
    replacement of an older version) and keeps no progress."""

    def getInteractionHandler(self):
        return self

    def getProgressHandler(self):
        return self

    def handle(self, request):
        for continuation in request.getContinuations():
            if continuation.queryInterface(
                    uno.getTypeByName("com.sun.star.task.XInteractionApprove")):
                continuation.select()
                return

    def push(self, status):
        pass

    def update(self, status):
        pass

    def pop(self):
        pass


class Office:
    def __init__(self, pipe):
        self.ctx = connect(pipe)
        self.desktop = self.ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", self.ctx)

    # Extensions, in the user profile (as Tools > Extension Manager adds them).

    def extensions(self, repository="user"):
        """The identifiers of the extensions in "user", "shared" or "bundled"
        (those that packages bring)."""
        manager = self.ctx.getValueByName(EXTENSION_MANAGER)
        return [e.getIdentifier().Value
                for e in manager.getDeployedExtensions(repository, None, _Approving())]

    def add_extension(self, path):
        """Adds the extension and returns its identifier. The manager answers
        a refusal (an unmet dependency, a platform it does not list) with no
        package rather than an exception."""
        manager = self.ctx.getValueByName(EXTENSION_MANAGER)
        package = manager.addExtension(uno.systemPathToFileUrl(os.path.abspath(path)), (),
                                       "user", None, _Approving())
        if package is None:
            raise RuntimeError(f"LibreOffice refused the extension {path}")
        return package.getIdentifier().Value

    def remove_extension(self, identifier):
        manager = self.ctx.getValueByName(EXTENSION_MANAGER)
        manager.removeExtension(identifier, "", "user", None, _Approving())

    # Documents, always hidden: a visible one crashed the headless office here.

    def new_sheet(self):
        return self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0,
                                                 properties(Hidden=True))

    def open(self, path):
        return self.desktop.loadComponentFromURL(
            uno.systemPathToFileUrl(os.path.abspath(path)), "_blank", 0,
            properties(Hidden=True, ReadOnly=True))

    @staticmethod
    def save(document, path, filter_name):
        document.storeToURL(uno.systemPathToFileUrl(os.path.abspath(path)),
                            properties(FilterName=filter_name, Overwrite=True))

    def terminate(self):
        """Asks the office to end; tools/lib.sh waits for it and ends it by
        its process id if it does not."""
        try:
            self.desktop.terminate()
        except Exception:
            # The bridge goes down with the office, often before the answer.
            pass
