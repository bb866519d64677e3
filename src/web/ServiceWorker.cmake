# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker from its template: the files it keeps for playing offline,
# by their names in the site, and the version of the site, the digest of all of them.
#
#     cmake -DTEMPLATE=service-worker.js.in -DOUTPUT=service-worker.js "-DFILES=a;b;..." -P ServiceWorker.cmake
set(names)
set(digests)
foreach(file IN LISTS FILES)
    get_filename_component(name ${file} NAME)
    file(SHA256 ${file} digest)
    list(APPEND names "\"./${name}\"")
    string(APPEND digests "${name} ${digest}\n")
endforeach()
list(SORT names)
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 KELVORAN_SITE_VERSION)
list(JOIN names ",\n    " KELVORAN_SITE_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
