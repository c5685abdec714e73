// Starts the calculator in the page, and keeps the site's files for offline use. The program's
// WebAssembly is the module the page began to compile as it loaded these scripts
// (first_frame.js), or compiled here from its bytes where that failed. A press kept by the first
// frame is answered as soon as the program is loaded (platform/web/first_frame.cpp asks the
// calculator's answer), and that answer drawn, before the program's main makes its window. The
// service worker is registered once the page has loaded, so that filling its cache does not
// compete with the program's start.
'use strict';

// Where compiling the response as it came failed (a host that sends another type than
// application/wasm, say), the module is compiled from its bytes.
const compiledProgram = () => {
  const fromBytes = () => fetch('varnodel.wasm').then((response) => response.arrayBuffer())
      .then((bytes) => WebAssembly.compile(bytes));
  return (globalThis.varnodelCompiled || Promise.reject(new Error('not compiled')))
      .catch(fromBytes);
};

VarnodelWeb.run(() => createVarnodel({
  noInitialRun: true,
  instantiateWasm(imports, receive) {
    compiledProgram()
        .then((module) => WebAssembly.instantiate(module, imports)
            .then((instance) => receive(instance, module)));
    return {};
  },
}).then((program) => {
  if (!globalThis.VarnodelFirstFrame?.pressed()) {
    program.callMain([]);
    return;
  }
  try {
    program._varnodel_answer_first_frame();
  } finally {
    requestAnimationFrame(() => setTimeout(() => program.callMain([]), 0));
  }
}));

if ('serviceWorker' in navigator) {
  const register = () => navigator.serviceWorker.register('sw.js');
  if (document.readyState === 'complete') {
    register();
  } else {
    window.addEventListener('load', register, {once: true});
  }
}
