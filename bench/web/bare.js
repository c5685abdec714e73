// The bare page's behaviour: the forward and inverse questions in plain JavaScript, for the
// benchmarks' comparison with the program.
'use strict';

function resolve() {
  const [n, d, r, p] = ['n', 'd', 'r', 'p'].map((id) => document.getElementById(id));
  if (n.value === '' || d.value === '') return;
  const q = (Number(d.value) - Number(n.value)) / Number(d.value);
  if (r.value !== '') {
    p.value = (100 * (1 - Math.pow(q, Number(r.value)))).toFixed(2);
  } else if (p.value !== '') {
    r.value = Number(p.value) >= 100 ? '確率99%まで' :
                                       (Math.log(1 - Number(p.value) / 100) / Math.log(q)).toFixed(2);
  }
}

document.addEventListener('keydown', (event) => {
  if (event.key === 'Enter') {
    event.preventDefault();
    resolve();
  }
});
document.getElementById('enter').addEventListener('click', resolve);
document.getElementById('enter').focus();
