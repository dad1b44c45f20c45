# Widget objects for screen templates, written with top-left pixel coordinates.
# Helpers that write widget objects with top-left coordinates.
import json
def rt(x, y, w, h, anchor='tl'):
    if anchor == 'full':
        return {"type": "RectTransform", "fields": {"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_Pivot": [0.5, 0.5],
                "m_AnchoredPosition": [0, 0], "m_SizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"m_AnchorMin": [0, 1], "m_AnchorMax": [0, 1], "m_Pivot": [0, 1],
            "m_AnchoredPosition": [x, -y], "m_SizeDelta": [w, h]}}
def obj(name, x, y, w, h, comps=(), children=(), active=True, anchor='tl'):
    o = {"name": name, "components": [rt(x, y, w, h, anchor)] + list(comps)}
    if children: o["children"] = list(children)
    if not active: o["active"] = False
    return o
def image(color="#FFFFFF", sprite=None, rounding=0, raycast=True, aspect=False):
    f = {"m_Color": color}
    if sprite: f["m_Sprite"] = sprite
    if rounding: f["m_Rounding"] = rounding
    if not raycast: f["m_RaycastTarget"] = False
    if aspect: f["m_PreserveAspect"] = True
    return {"type": "Image", "fields": f}
def text(t="", size=18, color="#FFFFFF", align="UpperLeft", bold=False, wrap=True):
    f = {"m_Text": t, "m_FontSize": size, "m_Color": color, "m_Alignment": align, "m_RaycastTarget": False}
    if bold: f["m_Bold"] = True
    if not wrap: f["m_Wrap"] = False
    return {"type": "Text", "fields": f}
def outline(color="#00000099", d=(1.5, -1.5)):
    return {"type": "Outline", "fields": {"m_EffectColor": color, "m_EffectDistance": list(d)}}
def button(name, x, y, w, h, label="", color="#3E9E5B", size=20, children=(), active=True, interactable=True):
    ch = list(children)
    if label is not None:
        ch.append(obj("Label", 0, 0, 0, 0, [text(label, size, "#FFFFFF", "MiddleCenter", bold=True)], anchor='full'))
    comps = [image(color, rounding=8), {"type": "Button", "fields": {} if interactable else {"m_Interactable": False}}]
    return obj(name, x, y, w, h, comps, ch, active)
def label(name, x, y, w, h, t="", size=18, color="#FFFFFF", align="UpperLeft", bold=False, active=True):
    return obj(name, x, y, w, h, [text(t, size, color, align, bold)], active=active)
def ref(path): return {"$ref": path}
def dump(o, path):
    with open(path, 'w') as f: json.dump(o, f, indent=1, ensure_ascii=False); f.write('\n')
