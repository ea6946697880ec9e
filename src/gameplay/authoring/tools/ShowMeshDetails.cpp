// The settings of an editor's mesh inspection. One that was left on an object removes itself as soon as it is made,
// and the inspection belongs to the editor alone, so the running game has nothing of it to show: no developer scene
// places it.

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"

class ShowMeshDetails final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields("vertices", vertices)("faces", faces)("showNormals", showNormals)("showVertices", showVertices);
        fields("showMeshCollider", showMeshCollider)("normalSize", normalSize)("vertexSize", vertexSize);
        fields("meshFilter", meshFilter)("meshCollider", meshCollider);
        fields("doLogNormals", doLogNormals)("doLogVertices", doLogVertices)("doLogUVs", doLogUVs);
        fields("doLogMeshFingerprint", doLogMeshFingerprint)("highlightVertexIndex", highlightVertexIndex)("doTest",
                                                                                                           doTest);
    }

private:
    void Awake() override { Engine::DestroyImmediate(*this); }

    int vertices = 0;
    int faces = 0;
    bool showNormals = true;
    bool showVertices = true;
    bool showMeshCollider = false;
    float normalSize = 0.3f;
    float vertexSize = 0.1f;
    Engine::Ref<Engine::MeshFilter> meshFilter;
    Engine::Ref<Engine::MeshCollider> meshCollider;
    bool doLogNormals = false;
    bool doLogVertices = false;
    bool doLogUVs = false;
    bool doLogMeshFingerprint = false;
    int highlightVertexIndex = -1;
    bool doTest = false;
};

REGISTER_COMPONENT(ShowMeshDetails);
