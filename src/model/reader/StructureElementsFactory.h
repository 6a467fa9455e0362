#pragma once

#include "model/reader/ProjectElement.h"

#include <QString>

namespace tamo {

class CommonStructureElement;
class FormFieldVO;
class InstructionVO;
class ObjectRegistry;
class OperatorVO;
class StepVO;
struct AnnotationVO;
struct EffectVO;
struct MediaObjectVO;
struct SubtitleVO;

/// Turns the path's backslashes into slashes, unless the project folder itself is written with them.
QString slashedPath(QString path, const QString& projectDirectory);

/// Makes the object that one element of a project file describes, without its children. A pointer is null
/// where the element is of no known kind. The registry owns the objects, but they are not entered in it.
class StructureElementsFactory {
public:
    StructureElementsFactory(ObjectRegistry& objects, QString projectDirectory);

    CommonStructureElement* createElementFromXML(ProjectElement element);
    OperatorVO* createOperatorFromXML(ProjectElement element);
    FormFieldVO& createFormFieldFromXML(ProjectElement element);
    MediaObjectVO& createMediaObjectFromXML(ProjectElement element);
    AnnotationVO* createAnnotationFromXML(ProjectElement element);
    EffectVO* createEffectFromXML(ProjectElement element);
    static SubtitleVO createSubtitleFromXML(ProjectElement element);

private:
    CommonStructureElement* createNode(ProjectElement element);
    CommonStructureElement* createZone(ProjectElement element);
    StepVO& createStep(ProjectElement element);
    InstructionVO& createInstruction(ProjectElement element);

    QString path(ProjectElement element, const char* attribute) const;
    QString slashed(ProjectElement element, const char* attribute) const;

    ObjectRegistry& m_objects;
    QString m_projectDirectory;
};

} // namespace tamo
