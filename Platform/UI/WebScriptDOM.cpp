#include "Platform/UI/WebScriptDOM.hpp"

namespace ui {

// The page's document as scripts see it. It runs first in every page's
// context, takes the native functions the engine left on the global object
// (and removes them, so the page never reaches them), builds the tree from the
// parsed markup and answers the engine through the hidden `__drovo` object.
// The markup it writes back names each element by its number
// ("data-drovo-node"), so a tap on the drawn page finds its element.
const char* const webScriptDOMSource = R"JS(
(function (N) {
'use strict';
const g = globalThis;
delete g.__native;
let nextNode = 1;
let dirty = false;
const touch = () => { dirty = true; };
const VOID = new Set(['area','base','br','col','embed','hr','img','input','link','meta','param','source','track','wbr']);
const str = (v) => (v === undefined || v === null) ? '' : String(v);
const collapse = (t) => str(t).replace(/\s+/g, ' ').trim();
const report = (e) => { try { N.error(e && e.stack ? String(e) + '\n' + e.stack : String(e)); } catch (_) {} };

class DOMException extends Error {
  constructor(message, name) { super(message); this.name = name || 'Error'; }
}
g.DOMException = DOMException;

class Event {
  constructor(type, init) {
    init = init || {};
    this.type = String(type); this.bubbles = !!init.bubbles; this.cancelable = !!init.cancelable;
    this.defaultPrevented = false; this.target = null; this.currentTarget = null;
    this.timeStamp = Date.now(); this.detail = init.detail; this.__stop = false; this.__stopNow = false;
  }
  preventDefault() { if (this.cancelable) this.defaultPrevented = true; }
  stopPropagation() { this.__stop = true; }
  stopImmediatePropagation() { this.__stop = true; this.__stopNow = true; }
}
class CustomEvent extends Event {}
g.Event = Event; g.CustomEvent = CustomEvent;

class EventTarget {
  addEventListener(type, fn, options) {
    if (typeof fn !== 'function' && !(fn && typeof fn.handleEvent === 'function')) return;
    const all = this.__listeners || (this.__listeners = {});
    const list = all[type] || (all[type] = []);
    if (list.some((l) => l.fn === fn)) return;
    list.push({ fn, once: !!(options && typeof options === 'object' && options.once) });
  }
  removeEventListener(type, fn) {
    const list = this.__listeners && this.__listeners[type];
    if (!list) return;
    const i = list.findIndex((l) => l.fn === fn);
    if (i >= 0) list.splice(i, 1);
  }
  __fire(event) {
    event.currentTarget = this;
    const inline = this['on' + event.type];
    if (typeof inline === 'function') {
      try { if (inline.call(this, event) === false) event.preventDefault(); } catch (e) { report(e); }
    } else if (this.nodeType === 1 && this.hasAttribute('on' + event.type)) {
      try {
        const code = this.getAttribute('on' + event.type);
        if (new Function('event', code).call(this, event) === false) event.preventDefault();
      } catch (e) { report(e); }
    }
    const list = this.__listeners && this.__listeners[event.type];
    if (!list) return;
    for (const l of list.slice()) {
      if (l.once) this.removeEventListener(event.type, l.fn);
      try { typeof l.fn === 'function' ? l.fn.call(this, event) : l.fn.handleEvent(event); } catch (e) { report(e); }
      if (event.__stopNow) break;
    }
  }
  dispatchEvent(event) {
    event.target = this;
    const path = [];
    for (let n = this; n; n = n.parentNode) path.push(n);
    if (path[path.length - 1] === document) path.push(g);
    for (const n of path) {
      n.__fire(event);
      if (!event.bubbles || event.__stop) break;
    }
    event.currentTarget = null;
    return !event.defaultPrevented;
  }
  __hasListeners(type) { return !!((this.__listeners && this.__listeners[type] && this.__listeners[type].length) || typeof this['on' + type] === 'function' || (this.nodeType === 1 && this.hasAttribute('on' + type))); }
}

class Node extends EventTarget {
  constructor(type) { super(); this.nodeType = type; this.parentNode = null; this.childNodes = []; this.__id = nextNode++; }
  get ownerDocument() { return document; }
  get parentElement() { return this.parentNode && this.parentNode.nodeType === 1 ? this.parentNode : null; }
  get firstChild() { return this.childNodes[0] || null; }
  get lastChild() { return this.childNodes[this.childNodes.length - 1] || null; }
  get nextSibling() { const p = this.parentNode; return p ? p.childNodes[p.childNodes.indexOf(this) + 1] || null : null; }
  get previousSibling() { const p = this.parentNode; if (!p) return null; const i = p.childNodes.indexOf(this); return i > 0 ? p.childNodes[i - 1] : null; }
  get isConnected() { for (let n = this; n; n = n.parentNode) if (n === document) return true; return false; }
  hasChildNodes() { return this.childNodes.length > 0; }
  contains(n) { for (; n; n = n.parentNode) if (n === this) return true; return false; }
  appendChild(c) { return this.insertBefore(c, null); }
  insertBefore(c, ref) {
    if (!(c instanceof Node)) throw new TypeError('insertBefore: the argument is not a node');
    if (c.nodeType === 11) { for (const k of c.childNodes.slice()) this.insertBefore(k, ref); return c; }
    if (c.contains(this)) throw new DOMException('The new child contains the parent', 'HierarchyRequestError');
    if (ref && ref.parentNode !== this) throw new DOMException('The reference is not a child of this node', 'NotFoundError');
    if (c.parentNode) c.parentNode.removeChild(c);
    const i = ref ? this.childNodes.indexOf(ref) : -1;
    if (i < 0) this.childNodes.push(c); else this.childNodes.splice(i, 0, c);
    c.parentNode = this;
    touch();
    return c;
  }
  removeChild(c) {
    const i = this.childNodes.indexOf(c);
    if (i < 0) throw new DOMException('The node to remove is not a child of this node', 'NotFoundError');
    this.childNodes.splice(i, 1);
    c.parentNode = null;
    touch();
    return c;
  }
  replaceChild(n, old) { this.insertBefore(n, old); return this.removeChild(old); }
  remove() { if (this.parentNode) this.parentNode.removeChild(this); }
  get textContent() {
    if (this.nodeType === 3 || this.nodeType === 8) return this.data;
    return this.childNodes.map((c) => (c.nodeType === 8 ? '' : c.textContent)).join('');
  }
  set textContent(v) {
    if (this.nodeType === 3 || this.nodeType === 8) { this.data = str(v); touch(); return; }
    for (const c of this.childNodes) c.parentNode = null;
    this.childNodes = [];
    if (str(v) !== '') this.appendChild(new Text(str(v)));
    touch();
  }
}

class Text extends Node {
  constructor(data) { super(3); this.__data = str(data); }
  get data() { return this.__data; }
  set data(v) { this.__data = str(v); touch(); }
  get nodeValue() { return this.__data; }
  get nodeName() { return '#text'; }
}
class Comment extends Node {
  constructor(data) { super(8); this.__data = str(data); }
  get data() { return this.__data; }
  set data(v) { this.__data = str(v); }
  get nodeName() { return '#comment'; }
}
class DocumentFragment extends Node {
  constructor() { super(11); }
  get children() { return this.childNodes.filter((c) => c.nodeType === 1); }
  querySelector(s) { return select(this, s, true)[0] || null; }
  querySelectorAll(s) { return select(this, s, false); }
}

// -- Selectors: type, #id, .class, [attribute], [attribute op value],
// :first-child, :last-child, :not(...), :checked, :disabled, with the four
// combinators and comma lists.
function parseSelector(text) {
  const groups = [];
  let i = 0;
  const s = String(text);
  const fail = () => { throw new DOMException("'" + s + "' is not a valid selector", 'SyntaxError'); };
  const ident = () => { const m = /^-?[_a-zA-Z\u00a0-\uffff][-_a-zA-Z0-9\u00a0-\uffff]*/.exec(s.slice(i)); if (!m) fail(); i += m[0].length; return m[0]; };
  const spaces = () => { const m = /^\s*/.exec(s.slice(i)); i += m[0].length; return m[0].length > 0; };
  function compound() {
    const c = { tag: null, ids: [], classes: [], attrs: [], pseudos: [] };
    let any = false;
    for (;;) {
      const ch = s[i];
      if (ch === '*') { i++; any = true; }
      else if (ch && /[_a-zA-Z\u00a0-\uffff-]/.test(ch) && !any && c.tag === null && !c.ids.length && !c.classes.length && !c.attrs.length) { c.tag = ident().toLowerCase(); any = true; }
      else if (ch === '#') { i++; c.ids.push(ident()); any = true; }
      else if (ch === '.') { i++; c.classes.push(ident()); any = true; }
      else if (ch === '[') {
        i++; spaces(); const name = ident().toLowerCase(); spaces();
        let op = null, value = null;
        const m = /^([~^$*|]?=)/.exec(s.slice(i));
        if (m) {
          op = m[1]; i += op.length; spaces();
          const q = s[i];
          if (q === '"' || q === "'") { const end = s.indexOf(q, i + 1); if (end < 0) fail(); value = s.slice(i + 1, end); i = end + 1; }
          else value = ident();
          spaces();
        }
        if (s[i] !== ']') fail();
        i++; c.attrs.push({ name, op, value }); any = true;
      } else if (ch === ':') {
        i++; const name = ident().toLowerCase();
        if (name === 'not') { if (s[i] !== '(') fail(); i++; spaces(); const inner = compound(); spaces(); if (s[i] !== ')') fail(); i++; c.pseudos.push({ name, inner }); }
        else if (['first-child', 'last-child', 'checked', 'disabled', 'enabled', 'root', 'empty'].includes(name)) c.pseudos.push({ name });
        else fail();
        any = true;
      } else break;
    }
    if (!any) fail();
    return c;
  }
  for (;;) {
    spaces();
    const parts = [{ combinator: null, compound: compound() }];
    for (;;) {
      const hadSpace = spaces();
      const ch = s[i];
      if (ch === undefined || ch === ',') break;
      let comb = ' ';
      if (ch === '>' || ch === '+' || ch === '~') { comb = ch; i++; spaces(); }
      else if (!hadSpace) fail();
      parts.push({ combinator: comb, compound: compound() });
    }
    groups.push(parts);
    if (s[i] === ',') { i++; continue; }
    if (i < s.length) fail();
    break;
  }
  return groups;
}
function matchesCompound(el, c) {
  if (!el || el.nodeType !== 1) return false;
  if (c.tag && el.localName !== c.tag) return false;
  for (const id of c.ids) if (el.getAttribute('id') !== id) return false;
  if (c.classes.length) { const own = el.classList; for (const k of c.classes) if (!own.contains(k)) return false; }
  for (const a of c.attrs) {
    const v = el.getAttribute(a.name);
    if (v === null) return false;
    if (a.op === '=' && v !== a.value) return false;
    if (a.op === '~=' && !v.split(/\s+/).includes(a.value)) return false;
    if (a.op === '^=' && !v.startsWith(a.value)) return false;
    if (a.op === '$=' && !v.endsWith(a.value)) return false;
    if (a.op === '*=' && !v.includes(a.value)) return false;
    if (a.op === '|=' && v !== a.value && !v.startsWith(a.value + '-')) return false;
  }
  for (const p of c.pseudos) {
    const sib = el.parentNode ? el.parentNode.childNodes.filter((n) => n.nodeType === 1) : [el];
    if (p.name === 'first-child' && sib[0] !== el) return false;
    if (p.name === 'last-child' && sib[sib.length - 1] !== el) return false;
    if (p.name === 'checked' && !el.checked) return false;
    if (p.name === 'disabled' && !el.hasAttribute('disabled')) return false;
    if (p.name === 'enabled' && el.hasAttribute('disabled')) return false;
    if (p.name === 'root' && el !== document.documentElement) return false;
    if (p.name === 'empty' && el.childNodes.length) return false;
    if (p.name === 'not' && matchesCompound(el, p.inner)) return false;
  }
  return true;
}
function matchesFrom(el, parts, k) {
  if (!matchesCompound(el, parts[k].compound)) return false;
  if (k === 0) return true;
  const comb = parts[k].combinator;
  if (comb === '>') return matchesFrom(el.parentElement, parts, k - 1);
  if (comb === ' ') { for (let p = el.parentElement; p; p = p.parentElement) if (matchesFrom(p, parts, k - 1)) return true; return false; }
  const sib = el.parentNode ? el.parentNode.childNodes.filter((n) => n.nodeType === 1) : [];
  const at = sib.indexOf(el);
  if (comb === '+') return at > 0 && matchesFrom(sib[at - 1], parts, k - 1);
  for (let j = at - 1; j >= 0; j--) if (matchesFrom(sib[j], parts, k - 1)) return true;
  return false;
}
function matches(el, groups) { return groups.some((parts) => matchesFrom(el, parts, parts.length - 1)); }
function descendants(root, out) {
  for (const c of root.childNodes) if (c.nodeType === 1) { out.push(c); descendants(c, out); }
  return out;
}
function select(root, selector, first) {
  const groups = parseSelector(selector);
  const out = [];
  for (const el of descendants(root, [])) if (matches(el, groups)) { out.push(el); if (first) break; }
  return out;
}

class ClassList {
  constructor(el) { this.__el = el; }
  __all() { return str(this.__el.getAttribute('class')).split(/\s+/).filter(Boolean); }
  __set(list) { this.__el.setAttribute('class', list.join(' ')); }
  get length() { return this.__all().length; }
  item(i) { return this.__all()[i] || null; }
  contains(k) { return this.__all().includes(String(k)); }
  add(...ks) { const l = this.__all(); for (const k of ks) if (!l.includes(String(k))) l.push(String(k)); this.__set(l); }
  remove(...ks) { this.__set(this.__all().filter((k) => !ks.map(String).includes(k))); }
  toggle(k, force) { const has = this.contains(k); const want = force === undefined ? !has : !!force; if (want && !has) this.add(k); if (!want && has) this.remove(k); return want; }
  replace(a, b) { if (!this.contains(a)) return false; this.__set(this.__all().map((k) => (k === a ? String(b) : k))); return true; }
  toString() { return this.__all().join(' '); }
}

const kebab = (p) => p.replace(/[A-Z]/g, (m) => '-' + m.toLowerCase());
function styleOf(el) {
  const read = () => {
    const map = new Map();
    for (const part of str(el.getAttribute('style')).split(';')) {
      const at = part.indexOf(':');
      if (at > 0) map.set(part.slice(0, at).trim().toLowerCase(), part.slice(at + 1).trim());
    }
    return map;
  };
  const write = (map) => { const text = [...map].map(([k, v]) => k + ': ' + v).join('; '); if (text) el.setAttribute('style', text); else el.removeAttribute('style'); };
  const api = {
    getPropertyValue: (name) => read().get(String(name).toLowerCase()) || '',
    setProperty: (name, value) => { const m = read(); if (str(value) === '') m.delete(String(name).toLowerCase()); else m.set(String(name).toLowerCase(), str(value)); write(m); },
    removeProperty: (name) => { const m = read(); const old = m.get(String(name).toLowerCase()) || ''; m.delete(String(name).toLowerCase()); write(m); return old; },
  };
  return new Proxy(api, {
    get(t, p) {
      if (typeof p !== 'string') return undefined;
      if (p in t) return t[p];
      if (p === 'cssText') return str(el.getAttribute('style'));
      return read().get(kebab(p)) || '';
    },
    set(t, p, v) {
      if (typeof p !== 'string') return true;
      if (p === 'cssText') { el.setAttribute('style', str(v)); return true; }
      t.setProperty(kebab(p), v);
      return true;
    },
  });
}

class Element extends Node {
  constructor(tag) { super(1); this.localName = String(tag).toLowerCase(); this.__attrs = []; }
  get tagName() { return this.localName.toUpperCase(); }
  get nodeName() { return this.tagName; }
  getAttribute(n) { const a = this.__attrs.find((x) => x.name === String(n).toLowerCase()); return a ? a.value : null; }
  setAttribute(n, v) {
    const name = String(n).toLowerCase();
    if (!/^[^\s"'>\/=]+$/.test(name)) throw new DOMException("'" + n + "' is not a valid attribute name", 'InvalidCharacterError');
    const a = this.__attrs.find((x) => x.name === name);
    if (a) a.value = str(v); else this.__attrs.push({ name, value: str(v) });
    touch();
  }
  removeAttribute(n) { const name = String(n).toLowerCase(); this.__attrs = this.__attrs.filter((x) => x.name !== name); touch(); }
  hasAttribute(n) { return this.getAttribute(n) !== null; }
  toggleAttribute(n, force) { const has = this.hasAttribute(n); const want = force === undefined ? !has : !!force; if (want && !has) this.setAttribute(n, ''); if (!want && has) this.removeAttribute(n); return want; }
  get attributes() { return this.__attrs.map((a) => ({ name: a.name, value: a.value })); }
  getAttributeNames() { return this.__attrs.map((a) => a.name); }
  get id() { return str(this.getAttribute('id')); }
  set id(v) { this.setAttribute('id', v); }
  get className() { return str(this.getAttribute('class')); }
  set className(v) { this.setAttribute('class', v); }
  get classList() { return new ClassList(this); }
  get style() { return styleOf(this); }
  set style(v) { this.setAttribute('style', v); }
  get dataset() {
    const el = this;
    const attr = (p) => 'data-' + kebab(p);
    return new Proxy({}, {
      get: (t, p) => (typeof p === 'string' && el.hasAttribute(attr(p)) ? el.getAttribute(attr(p)) : undefined),
      set: (t, p, v) => { if (typeof p === 'string') el.setAttribute(attr(p), v); return true; },
      deleteProperty: (t, p) => { if (typeof p === 'string') el.removeAttribute(attr(p)); return true; },
    });
  }
  get hidden() { return this.hasAttribute('hidden'); }
  set hidden(v) { this.toggleAttribute('hidden', !!v); }
  get disabled() { return this.hasAttribute('disabled'); }
  set disabled(v) { this.toggleAttribute('disabled', !!v); }
  get href() { return this.hasAttribute('href') ? resolve(this.getAttribute('href')) : ''; }
  set href(v) { this.setAttribute('href', v); }
  get src() { return this.hasAttribute('src') ? resolve(this.getAttribute('src')) : ''; }
  set src(v) { this.setAttribute('src', v); }
  get name() { return str(this.getAttribute('name')); }
  set name(v) { this.setAttribute('name', v); }
  get type() { return str(this.getAttribute('type')).toLowerCase() || (this.localName === 'button' ? 'submit' : this.localName === 'input' ? 'text' : ''); }
  set type(v) { this.setAttribute('type', v); }
  get value() {
    if (this.__value !== undefined) return this.__value;
    if (this.localName === 'textarea') return this.textContent;
    if (this.localName === 'select') { const o = this.querySelector('option[selected]') || this.querySelector('option'); return o ? o.value : ''; }
    if (this.localName === 'option' && !this.hasAttribute('value')) return collapse(this.textContent);
    return str(this.getAttribute('value'));
  }
  set value(v) {
    if (this.localName === 'input' || this.localName === 'option') this.setAttribute('value', v);
    else if (this.localName === 'textarea') this.textContent = str(v);
    else if (this.localName === 'select') { for (const o of this.querySelectorAll('option')) o.toggleAttribute('selected', o.value === str(v)); }
    this.__value = undefined;
  }
  get checked() { return this.__checked !== undefined ? this.__checked : this.hasAttribute('checked'); }
  set checked(v) { this.__checked = !!v; this.toggleAttribute('checked', !!v); }
  get form() { for (let p = this.parentNode; p; p = p.parentNode) if (p.localName === 'form') return p; return null; }
  get action() { return resolve(this.getAttribute('action') || location.href); }
  get method() { return (str(this.getAttribute('method')).toLowerCase() === 'post') ? 'post' : 'get'; }
  get elements() { return this.querySelectorAll('input, select, textarea, button'); }
  get children() { return this.childNodes.filter((c) => c.nodeType === 1); }
  get childElementCount() { return this.children.length; }
  get firstElementChild() { return this.children[0] || null; }
  get lastElementChild() { const c = this.children; return c[c.length - 1] || null; }
  get nextElementSibling() { let n = this.nextSibling; while (n && n.nodeType !== 1) n = n.nextSibling; return n; }
  get previousElementSibling() { let n = this.previousSibling; while (n && n.nodeType !== 1) n = n.previousSibling; return n; }
  get innerText() { return this.textContent; }
  set innerText(v) { this.textContent = v; }
  get innerHTML() { return this.childNodes.map((c) => serialize(c, false)).join(''); }
  set innerHTML(html) {
    for (const c of this.childNodes) c.parentNode = null;
    this.childNodes = [];
    for (const n of build(JSON.parse(N.parse(str(html), false)))) this.appendChild(n);
    touch();
  }
  get outerHTML() { return serialize(this, false); }
  insertAdjacentHTML(where, html) {
    const f = new DocumentFragment();
    for (const n of build(JSON.parse(N.parse(str(html), false)))) f.appendChild(n);
    const w = String(where).toLowerCase();
    if (w === 'beforebegin' && this.parentNode) this.parentNode.insertBefore(f, this);
    else if (w === 'afterbegin') this.insertBefore(f, this.firstChild);
    else if (w === 'beforeend') this.appendChild(f);
    else if (w === 'afterend' && this.parentNode) this.parentNode.insertBefore(f, this.nextSibling);
  }
  append(...ns) { for (const n of ns) this.appendChild(n instanceof Node ? n : new Text(n)); }
  prepend(...ns) { const first = this.firstChild; for (const n of ns) this.insertBefore(n instanceof Node ? n : new Text(n), first); }
  querySelector(s) { return select(this, s, true)[0] || null; }
  querySelectorAll(s) { return select(this, s, false); }
  getElementsByTagName(t) { const name = String(t).toLowerCase(); return descendants(this, []).filter((e) => name === '*' || e.localName === name); }
  getElementsByClassName(k) { const want = String(k).split(/\s+/).filter(Boolean); return descendants(this, []).filter((e) => want.every((w) => e.classList.contains(w))); }
  matches(s) { return matches(this, parseSelector(s)); }
  closest(s) { const groups = parseSelector(s); for (let e = this; e && e.nodeType === 1; e = e.parentNode) if (matches(e, groups)) return e; return null; }
  getBoundingClientRect() { return { x: 0, y: 0, top: 0, left: 0, right: 0, bottom: 0, width: 0, height: 0 }; }
  get offsetHeight() { return 0; }
  get offsetWidth() { return 0; }
  get scrollHeight() { return N.height(); }
  focus() {}
  blur() {}
  scrollIntoView() {}
  click() { activate(this); }
  submit() { submitForm(this, null); }
  reset() {}
}

class Document extends Node {
  constructor() { super(9); }
  get nodeName() { return '#document'; }
  get documentElement() { return this.childNodes.find((c) => c.nodeType === 1) || null; }
  get head() { return this.querySelector('head'); }
  get body() { return this.querySelector('body'); }
  get title() { const t = this.querySelector('title'); return t ? collapse(t.textContent) : ''; }
  set title(v) { let t = this.querySelector('title'); if (!t && this.head) { t = this.createElement('title'); this.head.appendChild(t); } if (t) t.textContent = v; }
  get readyState() { return ready; }
  get location() { return location; }
  get cookie() { return N.cookies(); }
  set cookie(v) { N.setCookie(str(v)); }
  get children() { return this.childNodes.filter((c) => c.nodeType === 1); }
  getElementById(id) { const want = String(id); return descendants(this, []).find((e) => e.getAttribute('id') === want) || null; }
  getElementsByTagName(t) { return Element.prototype.getElementsByTagName.call(this, t); }
  getElementsByClassName(k) { return Element.prototype.getElementsByClassName.call(this, k); }
  querySelector(s) { return select(this, s, true)[0] || null; }
  querySelectorAll(s) { return select(this, s, false); }
  createElement(t) {
    if (!/^[a-zA-Z][-a-zA-Z0-9]*$/.test(String(t))) throw new DOMException("'" + t + "' is not a valid tag name", 'InvalidCharacterError');
    return new Element(t);
  }
  createTextNode(t) { return new Text(t); }
  createComment(t) { return new Comment(t); }
  createDocumentFragment() { return new DocumentFragment(); }
  createEvent() { return new Event(''); }
}

const escapeText = (t) => str(t).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttr = (t) => str(t).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
function serialize(n, numbered) {
  if (n.nodeType === 3) return escapeText(n.data);
  if (n.nodeType === 8) return numbered ? '' : '<!--' + str(n.data).replace(/-->/g, '') + '-->';
  if (n.nodeType === 9 || n.nodeType === 11) return n.childNodes.map((c) => serialize(c, numbered)).join('');
  const tag = n.localName;
  let out = '<' + tag;
  if (numbered) out += ' data-drovo-node="' + n.__id + '"';
  for (const a of n.__attrs) if (!(numbered && a.name.startsWith('on'))) out += ' ' + a.name + '="' + escapeAttr(a.value) + '"';
  out += '>';
  if (VOID.has(tag)) return out;
  if (tag === 'script') return out + (numbered ? '' : n.childNodes.map((c) => c.data || '').join('')) + '</script>';
  if (tag === 'style') return out + n.childNodes.map((c) => c.data || '').join('') + '</style>';
  return out + n.childNodes.map((c) => serialize(c, numbered)).join('') + '</' + tag + '>';
}

// The parsed markup: texts are strings, comments ["#comment", text],
// elements [tag, [[name, value], ...], children].
function build(list) {
  const out = [];
  for (const item of list) {
    if (typeof item === 'string') { out.push(new Text(item)); continue; }
    if (item[0] === '#comment') { out.push(new Comment(item[1])); continue; }
    const el = new Element(item[0]);
    for (const [name, value] of item[1]) el.__attrs.push({ name, value });
    for (const c of build(item[2])) { el.childNodes.push(c); c.parentNode = el; }
    out.push(el);
  }
  return out;
}

function resolve(address) { return N.resolve(str(address)); }

function visible(el) {
  for (let e = el; e && e.nodeType === 1; e = e.parentNode) {
    if (e.hasAttribute('hidden')) return false;
    if (e.style.display === 'none' || e.style.visibility === 'hidden') return false;
    if (['script', 'style', 'head', 'template', 'title'].includes(e.localName)) return false;
  }
  return true;
}

function formBody(form, submitter) {
  const pairs = [];
  for (const e of form.querySelectorAll('input, select, textarea, button')) {
    if (!e.name || e.disabled) continue;
    const t = e.type;
    if (e.localName === 'button' || t === 'submit' || t === 'image' || t === 'reset') { if (e === submitter) pairs.push([e.name, e.value]); continue; }
    if ((t === 'checkbox' || t === 'radio') && !e.checked) continue;
    if (t === 'checkbox' && !e.hasAttribute('value')) { pairs.push([e.name, 'on']); continue; }
    if (t === 'file') continue;
    pairs.push([e.name, e.value]);
  }
  return pairs.map(([k, v]) => encodeURIComponent(k).replace(/%20/g, '+') + '=' + encodeURIComponent(v).replace(/%20/g, '+')).join('&');
}
let pendingNavigation = null;
function submitForm(form, submitter) {
  const method = form.method;
  const body = formBody(form, submitter);
  let action = form.action;
  if (method === 'get') { action = action.replace(/[?#].*$/, '') + '?' + body; pendingNavigation = { method: 'GET', url: action, body: '', form: true }; }
  else pendingNavigation = { method: 'POST', url: action, body, form: true };
}
function activate(el) {
  const event = new Event('click', { bubbles: true, cancelable: true });
  if (el.disabled) return;
  if (el.localName === 'input' && (el.type === 'checkbox' || el.type === 'radio')) {
    el.checked = el.type === 'radio' ? true : !el.checked;
  }
  el.dispatchEvent(event);
  if (event.defaultPrevented) return;
  for (let e = el; e && e.nodeType === 1; e = e.parentNode) {
    if (e.localName === 'a' && e.hasAttribute('href')) {
      const href = e.getAttribute('href');
      if (/^\s*javascript:/i.test(href)) { try { (0, eval)(decodeURIComponent(href.replace(/^\s*javascript:/i, ''))); } catch (x) { report(x); } }
      else if (href && href[0] !== '#') pendingNavigation = { method: 'GET', url: resolve(href), body: '', form: false, link: true };
      return;
    }
    if ((e.localName === 'button' || (e.localName === 'input' && (e.type === 'submit' || e.type === 'image'))) && e.type === 'submit') {
      const form = e.form;
      if (!form) return;
      const submit = new Event('submit', { bubbles: true, cancelable: true });
      form.dispatchEvent(submit);
      if (!submit.defaultPrevented) submitForm(form, e);
      return;
    }
    if (e.localName === 'input' || e.localName === 'button') return;
  }
}

const document = new Document();
let ready = 'loading';
Object.defineProperty(g, 'document', { value: document, enumerable: true });

// -- The window --
const parseURL = (href) => {
  const m = /^([a-z][a-z0-9+.-]*:)(?:\/\/([^\/?#]*))?([^?#]*)(\?[^#]*)?(#.*)?$/i.exec(href) || [];
  const host = m[2] || '';
  return { href, protocol: m[1] || '', host, hostname: host.replace(/:\d+$/, ''), port: (/:(\d+)$/.exec(host) || [])[1] || '',
    pathname: m[3] || '/', search: m[4] || '', hash: m[5] || '', origin: (m[1] || '') + '//' + host };
};
const location = {};
for (const k of ['href', 'protocol', 'host', 'hostname', 'port', 'pathname', 'search', 'hash', 'origin'])
  Object.defineProperty(location, k, {
    get: () => parseURL(N.url())[k],
    set: k === 'href' ? (v) => { pendingNavigation = { method: 'GET', url: resolve(v), body: '', form: false }; } : undefined,
    enumerable: true,
  });
location.assign = (v) => { location.href = v; };
location.replace = (v) => { location.href = v; };
location.reload = () => { pendingNavigation = { method: 'GET', url: N.url(), body: '', form: false, reload: true }; };
location.toString = () => N.url();
Object.defineProperty(g, 'location', { get: () => location, set: (v) => { location.href = v; }, enumerable: true });
g.window = g; g.self = g; g.top = g; g.parent = g;
g.navigator = { userAgent: N.userAgent(), language: 'it-IT', languages: ['it-IT', 'it'], onLine: true, platform: 'Drovo' };
g.addEventListener = EventTarget.prototype.addEventListener;
g.removeEventListener = EventTarget.prototype.removeEventListener;
g.dispatchEvent = (e) => { e.target = g; g.__fire(e); return !e.defaultPrevented; };
g.__fire = EventTarget.prototype.__fire;
Object.defineProperty(g, 'innerHeight', { get: () => N.viewHeight() });
Object.defineProperty(g, 'innerWidth', { get: () => N.viewWidth() });
g.devicePixelRatio = 2;
g.Node = Node; g.Element = Element; g.HTMLElement = Element; g.Text = Text; g.Document = Document; g.DocumentFragment = DocumentFragment;
g.getComputedStyle = (el) => el.style;
g.scrollTo = () => {};
g.requestAnimationFrame = (fn) => g.setTimeout(() => fn(Date.now()), 16);
g.cancelAnimationFrame = (id) => g.clearTimeout(id);
g.alert = (m) => { N.alert(str(m)); };
g.confirm = () => false;
g.prompt = () => null;

const show = (v) => {
  if (typeof v === 'string') return v;
  if (v instanceof Error) return String(v);
  if (v && typeof v === 'object') { try { return JSON.stringify(v); } catch (_) { return String(v); } }
  return String(v);
};
const logAt = (level) => (...args) => N.log(level, args.map(show).join(' '));
g.console = { log: logAt('log'), info: logAt('info'), warn: logAt('warn'), error: logAt('error'), debug: logAt('debug') };

// -- Timers on the program's clock --
let nextTimer = 1;
const timers = new Map();
const arm = (fn, ms, args, repeat) => {
  if (typeof fn !== 'function') { const code = str(fn); fn = () => (0, eval)(code); }
  const id = nextTimer++;
  const delay = Math.max(repeat ? 10 : 0, Number(ms) || 0);
  timers.set(id, { fn, args, delay, repeat });
  N.timer(id, delay);
  return id;
};
g.setTimeout = (fn, ms, ...args) => arm(fn, ms, args, false);
g.setInterval = (fn, ms, ...args) => arm(fn, ms, args, true);
g.clearTimeout = (id) => { timers.delete(id); };
g.clearInterval = g.clearTimeout;
g.queueMicrotask = (fn) => { Promise.resolve().then(fn); };

// -- fetch over the program's HTTP client --
let nextFetch = 1;
const fetches = new Map();
class Headers {
  constructor(init) { this.__h = new Map(); if (init) for (const [k, v] of (init instanceof Headers ? init.__h : (Array.isArray(init) ? init : Object.entries(init)))) this.__h.set(String(k).toLowerCase(), String(v)); }
  get(k) { const v = this.__h.get(String(k).toLowerCase()); return v === undefined ? null : v; }
  set(k, v) { this.__h.set(String(k).toLowerCase(), String(v)); }
  has(k) { return this.__h.has(String(k).toLowerCase()); }
  forEach(fn) { for (const [k, v] of this.__h) fn(v, k, this); }
  entries() { return this.__h.entries(); }
  [Symbol.iterator]() { return this.__h.entries(); }
}
class Response {
  constructor(status, body, headers, url) { this.status = status; this.ok = status >= 200 && status < 300; this.__body = body; this.headers = new Headers(headers); this.url = url; this.statusText = ''; }
  text() { return Promise.resolve(this.__body); }
  json() { return new Promise((ok) => ok(JSON.parse(this.__body))); }
}
g.Headers = Headers; g.Response = Response;
g.fetch = (input, init) => new Promise((resolveFetch, rejectFetch) => {
  init = init || {};
  const url = resolve(typeof input === 'string' ? input : input && input.url);
  const headers = new Headers(init.headers);
  let body = init.body === undefined || init.body === null ? '' : init.body;
  if (body && typeof body === 'object' && body.__form) { body = body.__encode(); if (!headers.has('content-type')) headers.set('content-type', 'application/x-www-form-urlencoded'); }
  const id = nextFetch++;
  fetches.set(id, { resolveFetch, rejectFetch, url });
  const fields = {};
  headers.forEach((v, k) => { fields[k] = v; });
  N.fetch(id, str(init.method || 'GET').toUpperCase(), url, JSON.stringify(fields), str(body));
});
class URLSearchParams {
  constructor(init) { this.__p = []; if (typeof init === 'string') { for (const part of init.replace(/^\?/, '').split('&')) if (part) { const [k, v = ''] = part.split('='); this.__p.push([decodeURIComponent(k.replace(/\+/g, ' ')), decodeURIComponent(v.replace(/\+/g, ' '))]); } } else if (init) for (const [k, v] of Object.entries(init)) this.__p.push([k, str(v)]); this.__form = true; }
  append(k, v) { this.__p.push([String(k), str(v)]); }
  set(k, v) { this.__p = this.__p.filter((p) => p[0] !== String(k)); this.__p.push([String(k), str(v)]); }
  get(k) { const p = this.__p.find((x) => x[0] === String(k)); return p ? p[1] : null; }
  has(k) { return this.__p.some((x) => x[0] === String(k)); }
  __encode() { return this.__p.map(([k, v]) => encodeURIComponent(k) + '=' + encodeURIComponent(v)).join('&'); }
  toString() { return this.__encode(); }
}
g.URLSearchParams = URLSearchParams;
g.FormData = class FormData extends URLSearchParams { constructor(form) { super(form && form.localName === 'form' ? formBody(form, null) : undefined); } };
g.localStorage = g.sessionStorage = (() => {
  const m = new Map();
  return { getItem: (k) => (m.has(String(k)) ? m.get(String(k)) : null), setItem: (k, v) => { m.set(String(k), str(v)); }, removeItem: (k) => { m.delete(String(k)); }, clear: () => m.clear(), get length() { return m.size; } };
})();

// -- The platform's script messages --
const handlers = {};
g.webkit = { messageHandlers: new Proxy(handlers, {
  get(t, name) {
    if (typeof name !== 'string' || !N.hasHandler(name)) return undefined;
    return t[name] || (t[name] = { postMessage(body) {
      let text;
      try { text = JSON.stringify(body === undefined ? null : body); } catch (e) { throw new TypeError('The message body cannot be sent: ' + e.message); }
      N.post(name, text === undefined ? 'null' : text);
    } });
  },
}) };

// -- What the engine asks --
const answerOf = (v) => {
  if (v === undefined) return '{"undefined":true}';
  if (typeof v === 'function' || typeof v === 'symbol' || v instanceof Node) return '{"unsupported":true}';
  try { const text = JSON.stringify(v); return text === undefined ? '{"unsupported":true}' : '{"value":' + text + '}'; }
  catch (_) { return '{"unsupported":true}'; }
};
const byText = (text) => {
  const want = collapse(text);
  let best = null;
  for (const el of descendants(document, [])) {
    if (collapse(el.textContent) !== want && str(el.getAttribute('value')) !== want && str(el.getAttribute('aria-label')) !== want) continue;
    if (!visible(el)) continue;
    best = el;
  }
  if (!best) return null;
  // The element that takes the tap: the innermost one with the text, or the
  // nearest of its ancestors that listens for clicks or acts on them.
  for (let e = best; e && e.nodeType === 1; e = e.parentNode)
    if (e.__hasListeners('click') || ['a', 'button', 'input', 'label', 'select', 'option'].includes(e.localName)) return e;
  return best;
};
Object.defineProperty(g, '__drovo', { value: Object.freeze({
  load(tree) { for (const n of build(JSON.parse(tree))) { document.childNodes.push(n); n.parentNode = document; } dirty = true; },
  scripts() {
    return JSON.stringify(document.getElementsByTagName('script').filter((s) => !s.hasAttribute('src') && ['', 'text/javascript', 'application/javascript', 'module'].includes(str(s.getAttribute('type')).toLowerCase())).map((s) => s.textContent));
  },
  external() { return document.getElementsByTagName('script').filter((s) => s.hasAttribute('src')).length; },
  loaded() {
    ready = 'interactive';
    document.dispatchEvent(new Event('DOMContentLoaded', { bubbles: true }));
    ready = 'complete';
    const e = new Event('load'); e.target = document; g.__fire(e);
  },
  fire(id) {
    const t = timers.get(id);
    if (!t) return;
    if (t.repeat) N.timer(id, t.delay); else timers.delete(id);
    try { t.fn.apply(g, t.args); } catch (e) { report(e); }
  },
  fetched(id, status, body, error, headers) {
    const f = fetches.get(id);
    if (!f) return;
    fetches.delete(id);
    if (error) f.rejectFetch(new TypeError(error));
    else f.resolveFetch(new Response(status, body, JSON.parse(headers || '{}'), f.url));
  },
  click(id) { const el = descendants(document, []).find((e) => e.__id === id); if (!el) return false; activate(el); return true; },
  clickText(text) { const el = byText(text); if (!el) return false; activate(el); return true; },
  input(text, value) {
    const q = str(text).replace(/["\\]/g, '');
    const el = document.querySelector('[name="' + q + '"]') || document.querySelector('[placeholder="' + q + '"]') ||
      document.querySelector('[aria-label="' + q + '"]') || document.getElementById(q);
    if (!el || !['input', 'textarea', 'select'].includes(el.localName)) return false;
    el.value = value;
    el.dispatchEvent(new Event('input', { bubbles: true }));
    el.dispatchEvent(new Event('change', { bubbles: true }));
    return true;
  },
  answer: answerOf,
  navigation() { const n = pendingNavigation; pendingNavigation = null; return n ? JSON.stringify(n) : ''; },
  flush() { if (!dirty) return ''; dirty = false; return '<!DOCTYPE html>' + serialize(document, true); },
  markup() { dirty = false; return '<!DOCTYPE html>' + serialize(document, true); },
}) });
})(globalThis.__native);
)JS";

} // namespace ui
