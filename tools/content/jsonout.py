"""Deterministic JSON text: fixed number formatting, keys in the order written, short arrays and
small objects on one line so the files stay readable and diff well."""

INLINE_WIDTH = 110


def number(value, digits=4):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    text = f"{round(value, digits):.{digits}f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _inline(value):
    if isinstance(value, dict):
        return "{ " + ", ".join(f'"{k}": {_inline(v)}' for k, v in value.items()) + " }" if value else "{}"
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(_inline(v) for v in value) + "]"
    if isinstance(value, str):
        return '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'
    if value is None:
        return "null"
    return number(value)


def _is_flat(value):
    if isinstance(value, (list, tuple)):
        return all(not isinstance(v, (dict, list, tuple)) or (isinstance(v, (list, tuple)) and _is_flat(v)) for v in value)
    return not isinstance(value, dict)


def dumps(value, indent=0):
    pad = "  " * indent
    text = _inline(value)
    if len(text) + len(pad) <= INLINE_WIDTH or _is_flat(value):
        return text
    inner = "  " * (indent + 1)
    if isinstance(value, dict):
        items = [f'{inner}"{k}": {dumps(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    items = [inner + dumps(v, indent + 1) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"
