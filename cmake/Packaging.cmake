# The packages CPack makes from the install rules. On Linux a Debian package
# (cpack -G DEB; tools/package/deb builds it with the prefix /usr).
set(CPACK_PACKAGE_NAME feniko)
set(CPACK_PACKAGE_VENDOR "The Feniko developers")
set(CPACK_PACKAGE_CONTACT "${FENIKO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Shared libraries from the binaries; the window's Chinese text needs a CJK
  # font that no library pulls in.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-noto-cjk)
  # The cell functions for LibreOffice Calc come along; Calc itself is not
  # needed for the rest.
  set(CPACK_DEBIAN_PACKAGE_ENHANCES libreoffice-calc)
  # The extended description; CPack puts the summary above it and indents it,
  # with "." for the blank line.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Feniko works out the personal income tax on a monthly wage or salary: the
taxable income, the rate, the quick deduction, the tax and the income after
tax, under the current schedule (threshold 3500 yuan, seven levels) or the
previous one (threshold 2000 yuan, nine levels). It also writes money
amounts in Chinese capital numerals, as on cheques and receipts.

The package holds the desktop program feniko and the command feniko-cli,
which does the same work for scripts and batch jobs, and for LibreOffice
Calc the cell functions RMBCAPITAL (an amount in capital numerals) and
WAGETAX (the tax on a monthly wage).]=])
endif()

include(CPack)
