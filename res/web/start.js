// Starts the calculator in the page, and keeps the site's files for offline use. The program's
// WebAssembly is the module the page compiled while its first frame was drawn (first_frame.js),
// fetched and compiled here where that failed; the service worker is registered once the
// page has loaded, so that filling its cache does not compete with the program's start.
'use strict';

const compiledProgram = () => {
  const fresh = () => WebAssembly.compileStreaming(fetch('varnodel.wasm'));
  return (globalThis.varnodelCompiled || Promise.reject(new Error('not compiled'))).catch(fresh);
};

VarnodelWeb.run(() => createVarnodel({
  instantiateWasm(imports, receive) {
    compiledProgram()
        .then((module) => WebAssembly.instantiate(module, imports)
            .then((instance) => receive(instance, module)));
    return {};
  },
}));

if ('serviceWorker' in navigator) {
  const register = () => navigator.serviceWorker.register('sw.js');
  if (document.readyState === 'complete') {
    register();
  } else {
    window.addEventListener('load', register, {once: true});
  }
}
