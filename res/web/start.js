// Starts the calculator in the page, and keeps the site's files for offline use. The program's
// WebAssembly is the module the page began to compile as it loaded these scripts
// (first_frame.js), fetched and compiled here where that failed. A press kept by the first
// frame is answered as soon as the program is loaded (app/first_answer_web.cpp), and that
// answer drawn, before the program's main makes its window. The service worker is registered
// once the page has loaded, so that filling its cache does not compete with the program's
// start.
'use strict';

const compiledProgram = () => {
  const fresh = () => WebAssembly.compileStreaming(fetch('varnodel.wasm'));
  return (globalThis.varnodelCompiled || Promise.reject(new Error('not compiled'))).catch(fresh);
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
