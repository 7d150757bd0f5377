# Lays out the npm package: the engine's factory as CommonJS (Node) and as an
# ES module (browsers and bundlers), both as Emscripten wrote them, the .wasm,
# the entries and the declarations. The API is written once, as ES modules;
# the CommonJS entry imports them.
file(REMOVE_RECURSE ${PACKAGE_DIR})
file(MAKE_DIRECTORY ${PACKAGE_DIR})

string(REGEX REPLACE "\\.js$" ".wasm" web_wasm ${ENGINE_WEB})
string(REGEX REPLACE "\\.js$" ".wasm" node_wasm ${ENGINE_NODE})
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${web_wasm} ${node_wasm}
  RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the .wasm for browsers and for Node differ: ${web_wasm} ${node_wasm}")
endif()
file(COPY_FILE ${ENGINE_WEB} ${PACKAGE_DIR}/engine.mjs)
file(COPY_FILE ${ENGINE_NODE} ${PACKAGE_DIR}/engine.cjs)
file(COPY_FILE ${web_wasm} ${PACKAGE_DIR}/feniko.wasm)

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
