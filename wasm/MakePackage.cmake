# Lays out the npm package: the engine's factory as CommonJS (Node) and as an
# ES module (browsers and bundlers), the .wasm, the entries and the
# declarations. The API module is written once, as an ES module; its CommonJS
# copy differs only in how it exports.
file(REMOVE_RECURSE ${PACKAGE_DIR})
file(MAKE_DIRECTORY ${PACKAGE_DIR})

string(REGEX REPLACE "\\.js$" ".wasm" web_wasm ${ENGINE_WEB})
string(REGEX REPLACE "\\.js$" ".wasm" node_wasm ${ENGINE_NODE})
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${web_wasm} ${node_wasm}
  RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the .wasm for browsers and for Node differ: ${web_wasm} ${node_wasm}")
endif()
file(READ ${ENGINE_WEB} engine)
string(REPLACE "feniko-engine-web.wasm" "feniko.wasm" engine "${engine}")
file(WRITE ${PACKAGE_DIR}/engine.mjs "${engine}\nexport default createFenikoEngine;\n")
file(READ ${ENGINE_NODE} engine)
string(REPLACE "feniko-engine-node.wasm" "feniko.wasm" engine "${engine}")
file(WRITE ${PACKAGE_DIR}/engine.cjs "${engine}")
file(COPY_FILE ${web_wasm} ${PACKAGE_DIR}/feniko.wasm)

file(READ ${SOURCE_DIR}/js/api.mjs api)
string(REGEX MATCHALL "export (async )?function [A-Za-z]+" exported "${api}")
string(REGEX REPLACE "export (async )?function " "" names "${exported}")
string(REPLACE "export async function " "async function " api_cjs "${api}")
string(REPLACE "export function " "function " api_cjs "${api_cjs}")
list(JOIN names ", " names)
file(WRITE ${PACKAGE_DIR}/api.cjs "'use strict';\n${api_cjs}\nmodule.exports = { ${names} };\n")

foreach(name api.mjs feniko.mjs node.mjs node.cjs)
  file(COPY_FILE ${SOURCE_DIR}/js/${name} ${PACKAGE_DIR}/${name})
endforeach()
# The same declarations for CommonJS users (TypeScript reads a .d.ts of this
# ES module package as an ES module's).
file(COPY_FILE ${SOURCE_DIR}/index.d.ts ${PACKAGE_DIR}/index.d.ts)
file(COPY_FILE ${SOURCE_DIR}/index.d.ts ${PACKAGE_DIR}/index.d.cts)
file(COPY_FILE ${SOURCE_DIR}/README.md ${PACKAGE_DIR}/README.md)
file(COPY_FILE ${LICENSE_FILE} ${PACKAGE_DIR}/LICENSE)
configure_file(${SOURCE_DIR}/package.json.in ${PACKAGE_DIR}/package.json @ONLY)
