"""What the art scripts share: meshes, the palette and the glTF writer."""
