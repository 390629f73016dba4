"""The shared materials and the colours written into vertex colours."""

# Materials every road piece, parking layout and building shares, written once under Materials/.
MATERIALS = {
    "Asphalt": {"shader": "Lit", "color": "#4a4f57"},
    "Paint_White": {"shader": "Lit", "color": "#f4f4f0"},
    "Paint_Yellow": {"shader": "Lit", "color": "#ffcf3a"},
    "Kerb": {"shader": "Lit", "color": "#c9c9c9"},
    "Pavement": {"shader": "Lit", "color": "#dcd6cc"},
    "Grass": {"shader": "Lit", "color": "#7cc36b"},
    "Water": {"shader": "Lit", "color": "#5ab4e8"},
    # Buildings, trees and lamp posts carry their pastels in vertex colours.
    "Building": {"shader": "Lit", "color": "#ffffff", "vertexColors": True},
    "Glass": {"shader": "Lit", "color": "#26323d", "vertexColors": False},
    # Parking bays: lines yellow, green once parked right; the ground under them tinted alike.
    "Line_Y": {"shader": "Unlit", "color": "#ffcf3a", "vertexColors": False},
    "Line_G": {"shader": "Unlit", "color": "#3ecf6e", "vertexColors": False},
    "Line_BY": {"shader": "Unlit", "color": "#ffcf3a59", "transparent": True, "vertexColors": False},
    "Line_BG": {"shader": "Unlit", "color": "#3ecf6e59", "transparent": True, "vertexColors": False},
    # The edge a car sticks out over, and the arrow of a car parked the wrong way round.
    "Line_R": {"shader": "Unlit", "color": "#ff4d4d", "vertexColors": False},
}

# Road surfaces in the order of their sub-meshes.
ASPHALT, WHITE, YELLOW, KERB, PAVEMENT, GRASS, WATER = range(7)
SURFACE_MATERIALS = ["Asphalt", "Paint_White", "Paint_Yellow", "Kerb", "Pavement", "Grass", "Water"]

# Soft building pastels; window bands use a darker shade of the wall.
PASTELS = ["#f2c6b4", "#b8d8e8", "#f3e1a6", "#c9e4c5", "#d9c8ec", "#f0d0dc", "#f5d9b8", "#bfe3df", "#e6e0d0"]
ROOFS = ["#c96f5a", "#8a9bb0", "#a8826a", "#e9e4da", "#5f8a7a"]
TRUNK = "#8a6a4a"
CROWNS = ["#4f9e4a", "#5fb35a", "#6cbf63", "#3f8f4a"]
LAMP_POLE = "#7c828c"
LAMP_HEAD = "#fff3c4"
AWNINGS = ["#e8543f", "#3aa0ff", "#3ecf6e", "#ffc93c", "#f4f4f0"]


def hex_to_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c * 255))):02x}" for c in rgb)


def shade(colour, factor):
    return rgb_to_hex(tuple(c * factor for c in hex_to_rgb(colour)))


def mix(a, b, t):
    ca, cb = hex_to_rgb(a), hex_to_rgb(b)
    return rgb_to_hex(tuple(x + (y - x) * t for x, y in zip(ca, cb)))
